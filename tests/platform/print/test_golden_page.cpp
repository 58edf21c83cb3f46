// Golden pages on the recording output: what the forms place is what the page holds,
// and the preview, the recorder and the ESC/P bytes read one grid.
#include "platform/print/EscP.h"
#include "platform/print/RDPreview.h"
#include "platform/print/RecordingBackend.h"
#include <gtest/gtest.h>
#include "support/Paths.h"

namespace {
struct Pagina : ::testing::Test {
    std::shared_ptr<TRDGravador> rec = std::make_shared<TRDGravador>();
    TRDprint rd;
    void SetUp() override
    {
        rd.SetSaida(rec);
        rd.TamanhoQteLinhas = 86;
        rd.TamanhoQteColunas = 96;
        rd.FonteTamanhoPadrao = S10cpp;
    }
    const TPrintPage& P(int n = 1) const { return rec->Ultimo().paginas.at(size_t(n - 1)); }
    // The cells of a row as (x, character) pairs, for exact positions.
    std::vector<std::pair<int, QChar>> Celulas(int linha, int pagina = 1) const
    {
        std::vector<std::pair<int, QChar>> out;
        for (const TPrintCell& c : P(pagina).lines.at(linha).cells) out.emplace_back(c.x, c.ch);
        return out;
    }
};

// Darkest pixel count in a box of the preview image.
int Tinta(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}
} // namespace

// Nothing is clipped: a value at column 150 of a 96-column form and remarks past line 88
// of an 86-line form stay on the page, in the recorder and in the printer's bytes.
struct ForaCaso {
    int linha, coluna;
    const char* texto;
};

TEST_F(Pagina, TextPastTheLastColumnAndLineIsKept)
{
    const ForaCaso casos[] = {{10, 150, "VALOR 150"}, {89, 2, "OBSERVACAO 89"}, {95, 90, "FIM DA OBS"}, {86, 94, "ABCDEFGH"}};
    rd.Abrir();
    for (const ForaCaso& c : casos) rd.Imp(c.linha, c.coluna, QString::fromLatin1(c.texto));
    rd.Fechar();
    ASSERT_EQ(rec->Chamadas().size(), 4u);
    for (const ForaCaso& c : casos) {
        EXPECT_EQ(rec->Texto(1, c.linha, c.coluna), QString::fromLatin1(c.texto)) << c.texto;
        const TRDChamada ch = rec->Chamadas()[size_t(&c - casos)];
        EXPECT_EQ(ch.linha, c.linha);
        EXPECT_EQ(ch.coluna, c.coluna);
    }
    EXPECT_EQ(P().linhas, 86);
    EXPECT_EQ(P().Linhas().size(), 95); // the text view runs to the last written row
    const QByteArray bytes = TEscPRenderer().RenderPage(P());
    for (const ForaCaso& c : casos) EXPECT_TRUE(bytes.contains(c.texto)) << c.texto;
    EXPECT_EQ(bytes.count("\r\n"), 94); // every row up to 95 advances
    // The preview shows the page grown past the form's edge.
    const QSizeF in = RDTamanhoPaginaPolegadas(P());
    EXPECT_NEAR(in.width(), (149 + 9) / 10.0 + 0.5, 1e-9);
    EXPECT_NEAR(in.height(), 95 / 6.0 + 0.5, 1e-9);
    RDImagemPagina(P(), 48).save(PastaTelas() + QStringLiteral("/rdprint_past_the_form.png"));
}

// Mixed pitch: each text advances at its own pitch from x = (column - 1) / default cpi,
// and a later character takes the place of every earlier one it overlaps.
struct MistoCaso {
    const char* nome;
    std::function<void(TRDprint&)> escreve;
    std::vector<std::pair<int, QChar>> celulas; // row 1
};

TEST_F(Pagina, MixedPitchWithOverwriting)
{
    const auto c = [](int x, char ch) { return std::pair<int, QChar>(x, QLatin1Char(ch)); };
    const MistoCaso casos[] = {
        {"comp17 at 1, normal at 4: no overlap, the normal text at 180/600",
         [](TRDprint& r) { r.ImpF(1, 1, QStringLiteral("ABC"), comp17); r.Imp(1, 4, QStringLiteral("X")); },
         {c(0, 'A'), c(35, 'B'), c(70, 'C'), c(180, 'X')}},
        {"normal over comp17: X (60..120) covers B (35..70), C (70..105) and D (105..140)",
         [](TRDprint& r) { r.ImpF(1, 1, QStringLiteral("ABCDE"), comp17); r.Imp(1, 2, QStringLiteral("X")); },
         {c(0, 'A'), c(60, 'X'), c(140, 'E')}},
        {"comp17 over normal: y (60..95) covers B (60..120) only",
         [](TRDprint& r) { r.Imp(1, 1, QStringLiteral("ABC")); r.ImpF(1, 2, QStringLiteral("y"), comp17); },
         {c(0, 'A'), c(60, 'y'), c(120, 'C')}},
        {"a later blank covers what lies under it",
         [](TRDprint& r) { r.Imp(1, 1, QStringLiteral("ABC")); r.Imp(1, 2, QStringLiteral(" ")); },
         {c(0, 'A'), c(60, ' '), c(120, 'C')}},
        {"expandido is twice the default width",
         [](TRDprint& r) { r.ImpF(1, 1, QStringLiteral("AB"), expandido); r.Imp(1, 5, QStringLiteral("Z")); },
         {c(0, 'A'), c(120, 'B'), c(240, 'Z')}},
        {"the earlier call loses even when written further right first",
         [](TRDprint& r) { r.Imp(1, 3, QStringLiteral("QQ")); r.ImpF(1, 1, QStringLiteral("abcdefg"), comp20); },
         {c(0, 'a'), c(30, 'b'), c(60, 'c'), c(90, 'd'), c(120, 'e'), c(150, 'f'), c(180, 'g')}},
    };
    for (const MistoCaso& k : casos) {
        rd.Abrir();
        k.escreve(rd);
        rd.Fechar();
        EXPECT_EQ(Celulas(1), k.celulas) << k.nome;
    }
}

// The case of the return forms: the nature of operation in 17 cpi at column 1 and a
// normal field at column 51. Recorder, printer bytes and preview put it at 5 inches.
TEST_F(Pagina, CondensedAtOneAndNormalAtFiftyOneAgreeEverywhere)
{
    const QString natureza = QStringLiteral("DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRI"); // 40
    rd.Abrir();
    rd.ImpF(12, 1, natureza, comp17);
    rd.Imp(12, 51, QStringLiteral("5202"));
    rd.Fechar();
    const auto& cells = P().lines.at(12).cells;
    ASSERT_EQ(cells.size(), 44u);
    EXPECT_EQ(cells.back().x - 3 * 60, 3000); // "5202" from 3000/600" = 5"
    EXPECT_EQ(cells[39].x, 39 * 35);
    // Printer: 1400/600" of condensed text, then 27 blanks of 10 cpi (1620/600").
    const QByteArray bytes = TEscPRenderer().RenderPage(P());
    const QByteArray k17 = QByteArray("\x1b\x50\x1b\x0f", 4);
    const QByteArray kReset("\x1b\x50\x12\x14\x1b\x35\x1b\x46\x1b\x2d\x30", 11);
    const QByteArray k10("\x12\x1b\x50", 3);
    EXPECT_TRUE(bytes.contains(kReset + k17 + natureza.toLatin1() + kReset + k10 + QByteArray(27, ' ') + "5202"));
    // Recorder's text view: the same 27 blanks.
    EXPECT_EQ(rec->PaginaComoTexto(1).at(11), natureza + QString(27, QLatin1Char(' ')) + QStringLiteral("5202"));
    // Preview at 96 dpi: ink around 0.25" + 5" and none in the gap after the condensed text.
    const QImage img = RDImagemPagina(P(), 96);
    const int topo = int((0.25 + 11 / 6.0) * 96), base = int((0.25 + 12 / 6.0) * 96) - 1;
    EXPECT_GT(Tinta(img, QRect(QPoint(int(5.25 * 96), topo), QPoint(int(5.25 * 96) + 38, base))), 0);
    EXPECT_EQ(Tinta(img, QRect(QPoint(int((0.25 + 1400 / 600.0) * 96) + 2, topo), QPoint(int(5.25 * 96) - 2, base))), 0);
    img.save(PastaTelas() + QStringLiteral("/rdprint_mixed_pitch.png"));
}

// CR LF inside one placement: LF goes to the next row, CR back to the call's column.
struct QuebraCaso {
    const char* nome;
    QString texto;
    std::vector<QString> linhas; // rows 20.. as text from column 1
};

TEST_F(Pagina, CarriageReturnAndLineFeedInsideAPlacement)
{
    const QuebraCaso casos[] = {
        {"CR LF: each slice under the first", QStringLiteral("Declaramos\r\n que\r\n o"), {"  Declaramos", "   que", "   o"}},
        {"LF alone keeps the x reached (190/600\": three blanks)", QStringLiteral("AB\nCD"), {"  AB", "   CD"}},
        {"CR alone overprints from the call's column", QStringLiteral("ABC\rx"), {"  xBC"}},
        {"trailing CR LF adds nothing", QStringLiteral("FIM\r\n"), {"  FIM", ""}},
    };
    for (const QuebraCaso& k : casos) {
        rd.Abrir();
        rd.ImpF(20, 3, k.texto, comp17);
        rd.Fechar();
        ASSERT_EQ(rec->Chamadas().size(), 1u) << k.nome;
        EXPECT_EQ(rec->Chamadas()[0].texto, k.texto) << k.nome; // the call as made
        for (size_t i = 0; i < k.linhas.size(); ++i) {
            QString linha = rec->PaginaComoTexto(1).value(int(19 + i));
            // Column 3 in a 10-cpi page is 120/600": two default blanks before it.
            EXPECT_EQ(linha, k.linhas[i]) << k.nome << " row " << 20 + i;
        }
    }
    // Right alignment takes the longest line; every line starts at the same x.
    rd.Abrir();
    rd.ImpD(5, 10, QStringLiteral("12\r\n1234"));
    rd.Fechar();
    EXPECT_EQ(Celulas(5).front().first, 6 * 60);
    EXPECT_EQ(Celulas(6).front().first, 6 * 60);
}

// Geometry set after Abrir, or changed while the job is open, is the geometry of every
// page when Fechar renders (the certificate forms set it after opening).
TEST_F(Pagina, GeometryChangedMidJobAppliesWhenFecharRenders)
{
    rd.Abrir();
    rd.Imp(1, 11, QStringLiteral("A"));
    rd.Novapagina();
    rd.Imp(1, 11, QStringLiteral("B"));
    rd.TamanhoQteLinhas = 64;
    rd.TamanhoQteColunas = 136;
    rd.TamanhoQteLPP = Oito;
    rd.FonteTamanhoPadrao = S12cpp;
    rd.Fechar();
    ASSERT_EQ(rec->Paginas(), 2);
    for (int pg : {1, 2}) {
        EXPECT_EQ(P(pg).linhas, 64);
        EXPECT_EQ(P(pg).colunas, 136);
        EXPECT_EQ(P(pg).lpp, Oito);
        EXPECT_EQ(P(pg).fontePadrao, S12cpp);
        EXPECT_EQ(Celulas(1, pg).front().first, 10 * 50); // column 11 in 12 cpi
    }
    const QByteArray bytes = TEscPRenderer().RenderPage(P(2));
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b\x30\x1b\x43\x40\x12\x1b\x4d", 8))); // 1/8", 64 lines, 12 cpi
    // The preview option is read at Fechar too: set after Abrir, it previews.
    int previews = 0;
    rd.PreviewHook = [&](TRDprint&, const TPrintJob&) { ++previews; };
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("X"));
    rd.OpcoesPreview.Preview = true;
    rd.Fechar();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(rec->trabalhos.size(), 1u);
}

// The set-up dialog may turn the preview off after the form asked for it (and the
// form's Tag is its own to set).
TEST_F(Pagina, SetupMayTurnThePreviewOff)
{
    int previews = 0;
    rd.PreviewHook = [&](TRDprint&, const TPrintJob&) { ++previews; };
    rd.SetupHook = [](TRDprint& r) {
        r.OpcoesPreview.Preview = false;
        return true;
    };
    rd.OpcoesPreview.Preview = true;
    rd.Tag = 7;
    rd.Abrir();
    ASSERT_TRUE(rd.Setup());
    rd.Imp(1, 1, QStringLiteral("X"));
    rd.Tag = 0;
    rd.Fechar();
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(rec->trabalhos.size(), 1u);
    EXPECT_EQ(rd.Tag, 0);
}

// A job left open (an edition that failed before Fechar) is thrown away by the next
// Abrir: none of its placements reach the next job.
TEST_F(Pagina, AJobLeftOpenIsDiscardedByTheNextAbrir)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("NOTA 1 INTERROMPIDA"));
    rd.Novapagina();
    rd.Imp(30, 5, QStringLiteral("ITENS"));
    rd.Abrir();
    EXPECT_TRUE(rd.Chamadas().empty());
    EXPECT_EQ(rd.PaginaAtual(), 1);
    rd.Imp(2, 2, QStringLiteral("NOTA 2"));
    rd.Fechar();
    ASSERT_EQ(rec->trabalhos.size(), 1u);
    EXPECT_EQ(rec->Paginas(), 1);
    ASSERT_EQ(rec->Chamadas().size(), 1u);
    EXPECT_EQ(rec->Chamadas()[0].seq, 1);
    EXPECT_EQ(rec->Chamadas()[0].texto, QStringLiteral("NOTA 2"));
    EXPECT_TRUE(rec->PaginaComoTexto(1).at(0).isEmpty());
    EXPECT_EQ(rec->eventos, (QStringList{"Abrir", "Novapagina", "Descartado", "Abrir", "Fechar", "Impresso"}));
}

// The call list keeps what each call was: kind, page, order, styles, LinhaH's range.
TEST_F(Pagina, TheCallListIsThePage)
{
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("a"));
    rd.ImpF(2, 3, QStringLiteral("b"), {negrito, comp12});
    rd.Novapagina();
    rd.ImpD(3, 20, QStringLiteral("c"));
    rd.ImpC(4, 10, QStringLiteral("d"));
    rd.LinhaH(5, 2, 140);
    rd.Fechar();
    const std::vector<TRDChamada> ch = rec->Chamadas();
    ASSERT_EQ(ch.size(), 5u);
    const TTipoChamada tipos[] = {tcImp, tcImpF, tcImpD, tcImpC, tcLinhaH};
    const int paginas[] = {1, 1, 2, 2, 2};
    for (size_t i = 0; i < ch.size(); ++i) {
        EXPECT_EQ(ch[i].seq, int(i + 1));
        EXPECT_EQ(ch[i].tipo, tipos[i]);
        EXPECT_EQ(ch[i].pagina, paginas[i]);
    }
    EXPECT_EQ(ch[1].fonte, TFonte({negrito, comp12}));
    EXPECT_EQ(ch[4].colunaFinal, 140);
    EXPECT_EQ(rec->Texto(2, 5, 2), QString(139, QLatin1Char('-'))); // past column 96 too
}
