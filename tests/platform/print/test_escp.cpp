// ESC/P bytes against the Epson command table of the forms, typed here byte by byte.
#include "platform/print/EscP.h"
#include "platform/print/RecordingBackend.h"
#include <gtest/gtest.h>

namespace {
// Builds a byte string from numbers, so the expected values can be typed in the decimal form of
// the command table. Bytes above 127, such as 0xC6, and zeros are kept as they are.
QByteArray B(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes) b.append(char(v));
    return b;
}
// These sequences are typed by hand instead of being taken from TComandosImpressora, so a wrong
// entry in that table cannot also slip into the expected bytes.
const QByteArray kReset = B({27, 80, 18, 20, 27, 53, 27, 70, 27, 45, 48});
const QByteArray k10 = B({18, 27, 80});
const QByteArray kSeis = B({27, 50});
const QByteArray kOito = B({27, 48});
const QByteArray kFim = B({13, 12});

// One page written by a TRDprint and recorded.
TPrintPage pagina(std::function<void(TRDprint&)> escreve, std::function<void(TRDprint&)> prepara = {})
{
    // Held by both the printer object and this function, so the recorded job can still be read
    // after Fechar.
    auto rec = std::make_shared<TRDGravador>();
    TRDprint rd;
    rd.SetSaida(rec);
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 80;
    rd.FonteTamanhoPadrao = S10cpp;
    // Runs before Abrir, so the settings it makes replace the defaults above and are in force when
    // the job starts. The text is then written between Abrir and Fechar.
    if (prepara) prepara(rd);
    rd.Abrir();
    escreve(rd);
    rd.Fechar();
    return rec->Ultimo().paginas.at(0);
}

// The start of a page in the default setup: line spacing, then the page length of 66 lines, then
// the pitch. Tests with another spacing, length or pitch spell out their own start in the same
// order.
QByteArray cabecalho10() { return kSeis + B({27, 67, 66}) + k10; }
} // namespace

TEST(EscP, CommandTableIsTheEpsonSetOfTheForms)
{
    const auto& t = TComandosImpressora::Epson();
    EXPECT_EQ(t.Avanco8, B({27, 48}));
    EXPECT_EQ(t.Avanco6, B({27, 50}));
    EXPECT_EQ(t.SaltoPagina, B({12}));
    EXPECT_EQ(t.Negrito, B({27, 69}));
    EXPECT_EQ(t.Italico, B({27, 52}));
    EXPECT_EQ(t.Sublinhado, B({27, 45, 49}));
    EXPECT_EQ(t.Expandido, B({27, 14}));
    EXPECT_EQ(t.Normal, B({18, 27, 80}));
    EXPECT_EQ(t.Comp12, B({18, 27, 77}));
    EXPECT_EQ(t.Comp17, B({27, 80, 27, 15}));
    EXPECT_EQ(t.Comp20, B({27, 77, 27, 15}));
    EXPECT_EQ(t.Reset, kReset);
    EXPECT_EQ(t.Inicializa, B({27, 64}));
    // RDBytes reads numbers separated by blanks. 300 does not fit in a byte and x is not a number;
    // both are refused rather than cut or skipped.
    EXPECT_THROW(RDBytes(QStringLiteral("27 300")), EPrinterError);
    EXPECT_THROW(RDBytes(QStringLiteral("27 x")), EPrinterError);
}

// Each sequence of the model, as the printer's ESC/P reference writes it: a mnemonic
// and its ASCII characters. The reset is the cancel of every style, one by one.
struct ReferenciaCaso {
    const char* significado;
    // A pointer to a member, so one loop can compare each case with its own field of the table.
    QByteArray TComandosImpressora::*comando;
    QByteArray comoOManualEscreve;
};

TEST(EscP, EachCommandIsTheOneThePrintersReferenceNames)
{
    // Joined with + instead of written inside each literal: in "\x1bE" the E would be read as
    // another hexadecimal digit of the escape.
    const QByteArray ESC("\x1b");
    const ReferenciaCaso casos[] = {
        {"ESC 0: line spacing 1/8 inch", &TComandosImpressora::Avanco8, ESC + "0"},
        {"ESC 2: line spacing 1/6 inch", &TComandosImpressora::Avanco6, ESC + "2"},
        {"FF: form feed", &TComandosImpressora::SaltoPagina, "\f"},
        {"ESC C n: page length in lines (n follows)", &TComandosImpressora::TamanhoPagina, ESC + "C"},
        {"ESC E: bold", &TComandosImpressora::Negrito, ESC + "E"},
        {"ESC 4: italic", &TComandosImpressora::Italico, ESC + "4"},
        {"ESC - 1: underline on", &TComandosImpressora::Sublinhado, ESC + "-1"},
        {"ESC SO: double width for the line", &TComandosImpressora::Expandido, ESC + "\x0e"},
        {"DC2 ESC P: condensed off, 10 cpi", &TComandosImpressora::Normal, "\x12" + ESC + "P"},
        {"DC2 ESC M: condensed off, 12 cpi", &TComandosImpressora::Comp12, "\x12" + ESC + "M"},
        {"ESC P ESC SI: 10 cpi condensed (17.14 cpi)", &TComandosImpressora::Comp17, ESC + "P" + ESC + "\x0f"},
        {"ESC M ESC SI: 12 cpi condensed (20 cpi)", &TComandosImpressora::Comp20, ESC + "M" + ESC + "\x0f"},
        {"DC2 ESC g: 15 cpi", &TComandosImpressora::Comp15, "\x12" + ESC + "g"},
        {"ESC P DC2 DC4 ESC 5 ESC F ESC - 0: 10 cpi, condensed, double width, italic, bold, underline off",
         &TComandosImpressora::Reset, ESC + "P\x12\x14" + ESC + "5" + ESC + "F" + ESC + "-0"},
        {"ESC @: initialise", &TComandosImpressora::Inicializa, ESC + "@"},
        {"ESC ( t 3 0 1 3 0, ESC t 1: code page 850 into table 1, then select table 1",
         &TComandosImpressora::TabelaCaracteres, ESC + "(t" + QByteArray("\x03\x00\x01\x03\x00", 5) + ESC + "t\x01"},
    };
    const TComandosImpressora& t = TComandosImpressora::Epson();
    // Compared as spaced hexadecimal because control bytes would be unreadable in a failure
    // message.
    for (const ReferenciaCaso& c : casos) EXPECT_EQ((t.*c.comando).toHex(' '), c.comoOManualEscreve.toHex(' ')) << c.significado;
    EXPECT_EQ(t.Nome, QStringLiteral("Modelo Personalizado - (Epson)"));
}

struct EstiloCaso {
    const char* nome;
    TFonte fonte;
    QByteArray selecao; // what follows the reset before the text
};

class EscPEstilo : public ::testing::TestWithParam<EstiloCaso> {};

TEST_P(EscPEstilo, EachStyleIsSelectedAndResetAroundItsText)
{
    const EstiloCaso c = GetParam();
    // Row 1, column 1, so no line feeds or padding blanks mix with the style bytes.
    const TPrintPage p = pagina([&](TRDprint& rd) { rd.ImpF(1, 1, QStringLiteral("AB"), c.fonte); });
    // A styled text is wrapped on both sides: reset and selection before it, reset and the page's
    // default pitch after it. Without that last pitch, the following text would depend on what the
    // reset leaves selected.
    const QByteArray esperado = cabecalho10() + kReset + c.selecao + "AB" + kReset + k10 + kFim;
    EXPECT_EQ(TEscPRenderer().RenderPage(p).toHex(' '), esperado.toHex(' ')) << c.nome;
}

// In the combined cases the pitch bytes come before the style bytes, even when the style is listed
// first: {negrito, comp17} gives 27 80 27 15 and then 27 69.
INSTANTIATE_TEST_SUITE_P(
    Tabela, EscPEstilo,
    ::testing::Values(EstiloCaso{"normal", normal, B({18, 27, 80})},
                      EstiloCaso{"negrito", negrito, B({18, 27, 80, 27, 69})},
                      EstiloCaso{"italico", italico, B({18, 27, 80, 27, 52})},
                      EstiloCaso{"sublinhado", sublinhado, B({18, 27, 80, 27, 45, 49})},
                      EstiloCaso{"expandido", expandido, B({18, 27, 80, 27, 14})},
                      EstiloCaso{"comp12", comp12, B({18, 27, 77})},
                      EstiloCaso{"comp17", comp17, B({27, 80, 27, 15})},
                      EstiloCaso{"comp20", comp20, B({27, 77, 27, 15})},
                      EstiloCaso{"negrito+comp17", TFonte{negrito, comp17}, B({27, 80, 27, 15, 27, 69})},
                      EstiloCaso{"expandido+comp12", TFonte{expandido, comp12}, B({18, 27, 77, 27, 14})}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in parameter names, so the plus sign
        // of the combined cases is replaced.
        QString n = QString::fromLatin1(info.param.nome);
        n.replace(QLatin1Char('+'), QLatin1Char('_'));
        return n.toStdString();
    });

TEST(EscP, PlainTextNeedsNoStyleCommands)
{
    const TPrintPage p = pagina([](TRDprint& rd) { rd.Imp(1, 1, QStringLiteral("AB")); });
    // Imp without a font prints in the pitch already set by the page start, so neither the reset
    // nor a selection surrounds the text.
    EXPECT_EQ(TEscPRenderer().RenderPage(p), cabecalho10() + "AB" + kFim);
}

struct PitchCaso {
    TFonteTamanho t;
    QByteArray bytes;
};

TEST(EscP, DefaultPitchOfThePage)
{
    // S05cpp has no pitch command of its own: it is 10 cpi followed by double width, and doubling
    // the characters leaves 5 per inch.
    for (const PitchCaso& c : {PitchCaso{S05cpp, B({18, 27, 80, 27, 14})}, PitchCaso{S10cpp, B({18, 27, 80})},
                               PitchCaso{S12cpp, B({18, 27, 77})}, PitchCaso{S17cpp, B({27, 80, 27, 15})},
                               PitchCaso{S20cpp, B({27, 77, 27, 15})}}) {
        const TPrintPage p = pagina([](TRDprint& rd) { rd.Imp(1, 1, QStringLiteral("A")); },
                                    [&](TRDprint& rd) { rd.FonteTamanhoPadrao = c.t; });
        EXPECT_EQ(TEscPRenderer().RenderPage(p), kSeis + B({27, 67, 66}) + c.bytes + "A" + kFim) << int(c.t);
    }
}

TEST(EscP, LineSpacingAndPageLength)
{
    const TPrintPage oito = pagina([](TRDprint& rd) { rd.Imp(1, 1, QStringLiteral("A")); },
                                   [](TRDprint& rd) {
                                       rd.TamanhoQteLPP = Oito;
                                       rd.TamanhoQteLinhas = 72;
                                   });
    EXPECT_EQ(TEscPRenderer().RenderPage(oito), kOito + B({27, 67, 72}) + k10 + "A" + kFim);

    // Set after Abrir, as the certificate forms do: the spacing and length of Fechar hold.
    const TPrintPage depois = pagina([](TRDprint& rd) {
        rd.Imp(1, 1, QStringLiteral("A"));
        // Row 2 is left empty, so moving from row 1 to row 3 costs two line ends: "A\r\n\r\nC".
        rd.Imp(3, 1, QStringLiteral("C"));
        rd.TamanhoQteLPP = Oito;
        rd.TamanhoQteLinhas = 64;
    });
    EXPECT_EQ(TEscPRenderer().RenderPage(depois).toHex(' '),
              (kOito + B({27, 67, 64}) + k10 + "A\r\n\r\nC" + kFim).toHex(' '));
}

TEST(EscP, ColumnsArePaddedInTheDefaultPitch)
{
    const TPrintPage p = pagina([](TRDprint& rd) {
        rd.Imp(1, 1, QStringLiteral("A"));
        rd.Imp(1, 5, QStringLiteral("B"));
        // The two condensed letters end at 70/600", and a blank in the default pitch is 60/600"
        // wide. The gap to column 5 is 240 - 70 = 170, or 2.83 blanks, sent as 3. Counting
        // characters alone would give 2 and place B too far left.
        rd.ImpF(2, 1, QStringLiteral("XY"), comp17); // 2 x 1/17" = 70/600"
        rd.Imp(2, 5, QStringLiteral("B"));           // column 5 starts at 240/600": 3 blanks
    });
    EXPECT_EQ(TEscPRenderer().RenderPage(p).toHex(' '),
              (cabecalho10() + "A   B\r\n" + kReset + B({27, 80, 27, 15}) + "XY" + kReset + k10 + "   B" + kFim)
                  .toHex(' '));
}

TEST(EscP, WholeJobWithCopiesInitialisesAndResets)
{
    auto rec = std::make_shared<TRDGravador>();
    TRDprint rd;
    rd.SetSaida(rec);
    // The copies repeat the whole job, not each page: A B A B. The initialisation and the final
    // reset are sent once, around all copies.
    rd.NumeroDeCopias = 2;
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("A"));
    rd.Novapagina();
    rd.Imp(1, 1, QStringLiteral("B"));
    rd.Fechar();
    // No page size or pitch is set in this test, so the expected start also shows that the
    // defaults are 66 lines and 10 cpi.
    const QByteArray pa = cabecalho10() + "A" + kFim, pb = cabecalho10() + "B" + kFim;
    EXPECT_EQ(TEscPRenderer().Render(rec->Ultimo()), B({27, 64}) + pa + pb + pa + pb + kReset);
}

// Accented text goes out in the model's character table, selected once after the
// initialisation (ESC ( t assigns code page 850 to table 1, ESC t 1 selects it); what the
// table lacks is transliterated. Transliterated jobs need no table command.
struct TabelaCaso {
    TAcentuacao acentuacao;
    QString texto;
    QByteArray bytes;
};

TEST(EscP, AccentsGoOutInTheModelsCharacterTable)
{
    const QByteArray tabela850 = B({27, 40, 116, 3, 0, 1, 3, 0, 27, 116, 1});
    EXPECT_EQ(TComandosImpressora::Epson().TabelaCaracteres, tabela850);
    EXPECT_EQ(TComandosImpressora::Epson().Tabela, tcPc850);
    // In the third case the euro sign becomes the three letters EUR and the Chinese character a
    // blank. The last case is transliterated, so its output is plain ASCII.
    for (const TabelaCaso& c : {
             TabelaCaso{ComAcento, QStringLiteral("çãÉ"), B({0x87, 0xC6, 0x90})},
             TabelaCaso{ComAcento, QStringLiteral("ºª°"), B({0xA7, 0xA6, 0xF8})},
             TabelaCaso{ComAcento, QStringLiteral("€中"), QByteArray("EUR ")}, // not in 850
             TabelaCaso{Transliterate, QStringLiteral("Ação"), QByteArray("Acao")},
         }) {
        auto rec = std::make_shared<TRDGravador>();
        TRDprint rd;
        rd.SetSaida(rec);
        rd.Acentuacao = c.acentuacao;
        rd.Abrir();
        rd.Imp(1, 1, c.texto);
        rd.Fechar();
        // The table is chosen after the initialisation, since ESC @ would undo an earlier choice,
        // and before the first page, so it applies to the whole job.
        const QByteArray inicio = B({27, 64}) + (c.acentuacao == ComAcento ? tabela850 : QByteArray());
        EXPECT_EQ(TEscPRenderer().Render(rec->Ultimo()).toHex(' '),
                  (inicio + cabecalho10() + c.bytes + kFim + kReset).toHex(' '))
            << c.texto.toStdString();
    }
    // A model with the Windows table prints the same letters at their Windows bytes.
    TComandosImpressora windows = TComandosImpressora::Epson();
    // Epson() returns a shared table, so the change is made on a copy and the other tests keep
    // code page 850.
    windows.Tabela = tcCp1252;
    const TPrintPage p = pagina([](TRDprint& rd) { rd.Imp(1, 1, QStringLiteral("çã€")); },
                                [](TRDprint& rd) { rd.Acentuacao = ComAcento; });
    // This page is rendered by itself, so the accent mode is passed in as an argument. Here the
    // euro sign has a byte of its own, 0x80, and is not spelled out as EUR.
    EXPECT_EQ(TEscPRenderer(windows).RenderPage(p, ComAcento), cabecalho10() + B({0xE7, 0xE3, 0x80}) + kFim);
}
