// The rich-text log: lines with colour and bold through RTF, as the old control kept them.
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include <gtest/gtest.h>

namespace {
// Feeds RTF to the reader and to a rich-edit control, then compares the lines that come back as
// runs of text, colour and bold. RtfRead is tested alone on a saved log. The control is then
// tested through its attributes, its Lines and its Content, with SaveToString and LoadFromString
// carrying the same model out to RTF and back. SelAttributes must be set before Lines().Add, since
// the added text takes the attributes current at that moment. A short progress-bar test checks
// clamping.
constexpr TColor kVerde = 0x008000; // RGB (0, 128, 0)
// Red sits in the low byte of a TColor and blue in the high one: \red255\green0\blue0 in the
// sample's colour table has to read back as 0x0000FF.
constexpr TColor kVermelho = 0x0000FF;

// What the old rich-edit control saved for a three-line log: its own header, the
// Portuguese language, an accented word in CP1252, a tab, and a line typed in bold red.
const char* const kRtfDoControleAntigo =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Lucida Console;}"
    "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red0\\green128\\blue0;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs18 | 1|HABILITADO \\'c9 \\cf1 N\\'c3O\\cf0\\par\r\n"
    "\\cf2\\b BLOQUEADO\\tab SIM\\cf0\\b0\\par\r\n"
    "\\f1\\fs20 fim \\u8364?\\par\r\n"
    "}\r\n";
} // namespace

TEST(RichEdit, ReadsTheOldControlsRtfWithColoursBoldAndCodePage)
{
    // The sample is pure ASCII, with its accents written as \'xx escapes, so fromLatin1 hands it
    // over unchanged and decoding CP1252 is left to RtfRead.
    const TRtfText t = RtfRead(QString::fromLatin1(kRtfDoControleAntigo));
    ASSERT_EQ(t.size(), 3u);
    // A space straight after a control word only ends that word, while the space after \'c9 is
    // text. The first run therefore keeps its trailing blank and "NÃO" has no leading one. \cf0
    // picks the empty first entry of the colour table, which reads as clBlack.
    EXPECT_EQ(t[0], (TRtfLine{{QStringLiteral("| 1|HABILITADO É "), clBlack, false}, {QStringLiteral("NÃO"), kVerde, false}}));
    EXPECT_EQ(t[1], (TRtfLine{{QStringLiteral("BLOQUEADO\tSIM"), kVermelho, true}}));
    EXPECT_EQ(t[2], (TRtfLine{{QStringLiteral("fim €"), clBlack, false}}));
}

TEST(RichEdit, ColoursAndBoldSurviveTheRoundTripThroughRtf)
{
    TForm f;
    auto* log = new TRichEdit(&f);
    log->Parent(&f);
    struct Linha {
        QString texto;
        TColor cor;
        TFontStyles estilo;
    };
    // Braces and backslashes are RTF syntax and must be escaped on saving. The empty text checks
    // that a blank line is not lost.
    const std::vector<Linha> linhas{
        {QStringLiteral("+--------+"), clBlack, 0},
        {QStringLiteral("| HABILITADO | NÃO |"), kVerde, 0},
        {QStringLiteral("| BLOQUEADO {x} \\ |"), kVermelho, fsBold},
        {QString(), clBlack, 0},
        {QStringLiteral("Ωmega ⅓"), clNavy, fsBold}, // outside the code page
    };
    for (const Linha& l : linhas) {
        // Moving the caret to the end makes the attributes set next belong to the line about to be
        // added, not to earlier text.
        log->SelStart(log->Caption().size());
        log->SelAttributes().Color(l.cor);
        log->SelAttributes().Style(l.estilo);
        log->Lines().Add(l.texto);
    }
    const QString rtf = log->Lines().SaveToString();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("N\\'c3O"))); // CP1252 bytes, as the old control wrote them

    auto* copia = new TRichEdit(&f);
    copia->Lines().LoadFromString(rtf);
    ASSERT_EQ(copia->Lines().Count(), static_cast<int>(linhas.size()));
    const TRtfText t = copia->Content();
    for (size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(copia->Lines()[static_cast<int>(i)], linhas[i].texto) << i;
        // Should the blank line come back without runs, this loop checks nothing for it; the text
        // comparison above still covers it.
        for (const TRtfRun& r : t[i]) {
            EXPECT_EQ(r.Color, linhas[i].cor) << i;
            EXPECT_EQ(r.Bold, (linhas[i].estilo & fsBold) != 0) << i;
        }
    }
    EXPECT_EQ(copia->Content(), log->Content());
}

TEST(RichEdit, AppendingLoadedRtfKeepsWhatWasThereAndTheLoadedAttributes)
{
    TForm f;
    auto* log = new TRichEdit(&f);
    log->SelAttributes().Color(kVermelho);
    log->Lines().Add(QStringLiteral("antes"));
    auto* oculto = new TRichEdit(&f);
    oculto->Visible(false);
    oculto->Lines().LoadFromString(QString::fromLatin1(kRtfDoControleAntigo));
    log->AppendFrom(*oculto);
    log->AppendRtf(QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green128\\blue0;}\\cf1 depois\\par}"));
    const TRtfText t = log->Content();
    // One line was typed, three came from the hidden control and one from the RTF snippet, so
    // "depois" is at index 4. Its \cf1 is looked up in the snippet's own colour table.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0], (TRtfLine{{QStringLiteral("antes"), kVermelho, false}}));
    EXPECT_EQ(t[2], (TRtfLine{{QStringLiteral("BLOQUEADO\tSIM"), kVermelho, true}}));
    EXPECT_EQ(t[1].back(), (TRtfRun{QStringLiteral("NÃO"), kVerde, false}));
    EXPECT_EQ(t[4], (TRtfLine{{QStringLiteral("depois"), kVerde, false}}));
    log->Clear();
    EXPECT_EQ(log->Lines().Count(), 0);
    EXPECT_EQ(log->Caption(), QString());
}

TEST(RichEdit, TextThatIsNotRtfOrDoesNotCloseIsRefused)
{
    // Missing the RTF header or the closing brace throws, whereas a surplus closing brace is
    // tolerated.
    for (const char* texto : {"texto simples", "{\\rtf1 aberto\\par", "{\\rtf1 x}}"}) {
        if (QByteArray(texto).endsWith("}}")) {
            // Text after the document's closing brace is not part of it.
            EXPECT_EQ(RtfPlainLines(RtfRead(QString::fromLatin1(texto))), QStringList{QStringLiteral("x")});
            continue;
        }
        EXPECT_THROW(RtfRead(QString::fromLatin1(texto)), EConvertError) << texto;
    }
}

TEST(ProgressBar, PositionStaysWithinTheRange)
{
    TForm f;
    auto* barra = new TProgressBar(&f);
    barra->Max(3);
    barra->Step(1);
    // Three steps reach the maximum of 3 and the other two leave it there.
    for (int i = 0; i < 5; ++i) barra->StepIt();
    EXPECT_EQ(barra->Position(), 3);
    barra->Position(-2);
    EXPECT_EQ(barra->Position(), 0);
}

TEST(RichEdit, ATextWithLineBreaksAddsOneLinePerPartWithTheSameAttributes)
{
    TForm f;
    auto* log = new TRichEdit(&f);
    log->Parent(&f);
    log->SelAttributes().Color(kVermelho);
    // A lone \r, a lone \n and the pair \r\n each count as one break, so \r\r yields an empty
    // line. The text gives five lines, and "fim" makes six.
    log->Lines().Add(QStringLiteral("primeira\r\rterceira\r\nquarta\nquinta"));
    log->SelAttributes().Color(clBlack);
    log->Lines().Add(QStringLiteral("fim"));
    ASSERT_EQ(log->Lines().Count(), 6);
    EXPECT_EQ(log->Lines().Text(), QStringLiteral("primeira\r\n\r\nterceira\r\nquarta\r\nquinta\r\nfim\r\n"));
    const TRtfText c = log->Content();
    EXPECT_EQ(c[2], (TRtfLine{{QStringLiteral("terceira"), kVermelho, false}}));
    EXPECT_EQ(c[5], (TRtfLine{{QStringLiteral("fim"), clBlack, false}}));
}
