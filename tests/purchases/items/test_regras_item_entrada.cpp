// The item window's decisions that need no database: the situations that lock an item, what the
// show leaves editable, the intermediary, the invoice's discount, the batch and DIFAL tabs, the
// item keyed by value alone, the single-phase CSTs, and the DIFAL split between the start and the
// destination state, checked against sums worked by hand.
#include "purchases/items/RegrasItemEntrada.h"
#include <gtest/gtest.h>

namespace {
using namespace RegrasItemEntrada;
using D = TPartilhaDifal::Desfecho;
// Parses the figure from text, so a table value such as 0.05 or 1020.73 enters the comparison as a
// decimal and never passes through a binary double.
Decimal Dec(const char* s) { return Decimal::FromString(QString::fromLatin1(s)); }
} // namespace

// The first character decides, in either case: "Fechada" counts as "F", while " F" locks nothing
// because the leading blank is not trimmed. Closed and read-only are separate answers: F and O
// give both, C and R only close the invoice.
TEST(RegrasItemEntrada, TheInvoicesSituationLocksOrOpensItsItems)
{
    struct Caso {
        const char* situacao;
        bool fechada, soLeitura;
    };
    const Caso casos[] = {
        {"", false, false},  {"A", false, false}, {"V", false, false}, {"C", true, false},  {"c", true, false},
        {"F", true, true},   {"f", true, true},   {"O", true, true},   {"R", true, false},  {"Fechada", true, true},
        {" F", false, false},
    };
    for (const Caso& c : casos) {
        const QString s = QString::fromLatin1(c.situacao);
        // The quotes in the message keep an empty situation or a leading blank visible when a row
        // fails.
        EXPECT_EQ(NotaFechada(s), c.fechada) << '"' << c.situacao << '"';
        EXPECT_EQ(NotaSoLeitura(s), c.soLeitura) << '"' << c.situacao << '"';
    }
}

// The situations that show this tab are not the opposite of NotaFechada: F is closed there yet
// shows the tab, and an empty situation is open there yet hides it. One rule cannot stand in for
// the other.
TEST(RegrasItemEntrada, TheBatchTabShowsForABatchMaterialOutsideTransfersOnAnOpenInvoice)
{
    struct Caso {
        const char* lote;
        double transferencia;
        const char* situacao;
        bool visivel;
    };
    const Caso casos[] = {
        {"S", 0, "A", true},  {"S", 0, "F", true},  {"S", 0, "V", true},  {"N", 0, "A", false}, {"", 0, "A", false},
        {"S", 1, "A", false}, {"S", 0, "C", false}, {"S", 0, "r", false}, {"S", 0, "O", false}, {"S", 0, "", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AbaLoteVisivel(QString::fromLatin1(c.lote), c.transferencia, QString::fromLatin1(c.situacao)), c.visivel)
            << c.lote << ' ' << c.transferencia << " \"" << c.situacao << '"';
}

// Each refusal changes a single argument of the accepted call, so dropping any one of the three
// conditions fails exactly one line.
TEST(RegrasItemEntrada, AnItemIsKeyedByValueOnlyWithoutStockOrderAndBulletin)
{
    EXPECT_TRUE(SoValor(0, true, true));
    EXPECT_FALSE(SoValor(1, true, true));
    EXPECT_FALSE(SoValor(0, false, true));
    EXPECT_FALSE(SoValor(0, true, false));
}

TEST(RegrasItemEntrada, TheSinglePhaseCstsAndTheDifalTab)
{
    for (const char* cst : {"002", "015", "053", "061"}) EXPECT_TRUE(TributacaoMonofasica(QString::fromLatin1(cst))) << cst;
    // The code is matched as whole three-character text: "02" and "2" are not padded to "002", and
    // "0020" does not pass by its beginning.
    for (const char* cst : {"000", "02", "2", "060", "0020", ""}) EXPECT_FALSE(TributacaoMonofasica(QString::fromLatin1(cst))) << cst;
    struct Caso {
        const char* cfop;
        bool cte, visivel;
    };
    // Without the CT-e flag the CFOP must begin with 2 or 3, a leading blank being ignored, as in
    // " 3101". With the flag the tab shows whatever the CFOP, even an empty one.
    const Caso casos[] = {{"2102", false, true}, {" 3101", false, true}, {"1102", false, false}, {"5102", false, false},
                          {"", false, false},    {"", true, true},       {"1102", true, true}};
    for (const Caso& c : casos) EXPECT_EQ(AbaDifalVisivel(QString::fromLatin1(c.cfop), c.cte), c.visivel) << '"' << c.cfop << "\" " << c.cte;
}

TEST(RegrasItemEntrada, TheSplitNeedsBothRatesAndAShare)
{
    // A share of zero means it was left blank and becomes the whole, 100.
    EXPECT_EQ(PartilhaInformada(Decimal()), Decimal(100));
    // A negative share is no share left blank: it stays, and the split zeroes the values.
    EXPECT_EQ(PartilhaInformada(Decimal(-5)), Decimal(-5));
    EXPECT_EQ(PartilhaInformada(Decimal(40)), Decimal(40));
    // Unlike the share, a negative fund rate is brought to zero.
    EXPECT_EQ(PobrezaInformada(Decimal(-1)), Decimal());
    EXPECT_EQ(PobrezaInformada(Decimal(2)), Decimal(2));
    struct Caso {
        int interestadual, destino, partilha;
        D desfecho;
    };
    // The destination rate is judged first: 0, 0, 0 gives SemAliquota although its interstate rate
    // and share alone would give Zerada. Negative values fall on the same side as zero.
    const Caso casos[] = {{12, 18, 100, D::Calculada}, {0, 18, 100, D::Zerada},      {12, 18, 0, D::Zerada},      {12, 18, -5, D::Zerada},
                          {12, 0, 100, D::SemAliquota}, {12, -4, 100, D::SemAliquota}, {0, 0, 0, D::SemAliquota}};
    for (const Caso& c : casos) {
        // The values go in by position and all but the first are Decimal, so two swapped rates
        // would still compile. The order is form, base, interstate rate, destination rate,
        // reduction, fund rate, share.
        TEntradaPartilhaDifal e{QStringLiteral("D"), Decimal(1000), Decimal(c.interestadual), Decimal(c.destino), Decimal(), Decimal(), Decimal(c.partilha)};
        EXPECT_EQ(ConferePartilha(e), c.desfecho) << c.interestadual << ' ' << c.destino << ' ' << c.partilha;
    }
}

TEST(RegrasItemEntrada, TheDifalSplitBetweenTheStatesAndThePovertyFund)
{
    // baseDifal and valorDifal are the database's figures handed to the calculation; what follows
    // them is expected back. In the "D" rows that recalculate they are 1 and 1, which would show
    // in the result if they were used by mistake.
    struct Caso {
        const char* nome;
        const char* forma;
        const char *base, *interestadual, *destino, *reducao, *pobreza, *partilha;
        const char *baseDifal, *valorDifal;
        D desfecho;
        const char *baseDestino, *inicio, *destinoValor, *fundo;
    };
    const Caso casos[] = {
        // Two bases without reduction or fund: the database's base and value, all to the destination.
        {"two bases, plain", "D", "1000", "12", "18", "0", "0", "100", "1000", "60", D::Calculada, "1000", "0", "60", "0"},
        // 880 / (1 - 0.20) = 1100; 0.20 * 1100 - 120 = 100, of which 20 is the fund.
        {"two bases, grossed up with the fund", "D", "1000", "12", "18", "0", "2", "100", "1", "1", D::Calculada, "1100", "0", "80", "20"},
        // 930 reduced by 10% = 837; 837 / 0.82 = 1020.73; 0.18 * 1020.73 - 70 = 113.73, 60% of it 68.24.
        {"two bases, reduced, shared", "D", "1000", "7", "18", "10", "0", "60", "1", "1", D::Calculada, "1020.73", "45.49", "68.24", "0"},
        // A destination rate of 100 with a reduction leaves nothing to gross up by.
        {"two bases, rate 100", "D", "1000", "12", "100", "5", "0", "100", "1", "1", D::SemAliquota, "0", "0", "0", "0"},
        // The single base splits the database's value by the share; the fund is on the item's base.
        {"single base, shared", "U", "1000", "12", "18", "0", "2", "60", "1000", "60", D::Calculada, "1000", "24", "36", "20"},
        // Reduced by 20%: 0.18 * 800 - 120 = 24.
        {"single base, reduced", "U", "1000", "12", "18", "20", "0", "100", "1000", "60", D::Calculada, "1000", "0", "24", "0"},
        // Half of 0.05 is 0.025, to the even cent both ways.
        {"single base, half-even cents", "U", "0", "12", "18", "0", "0", "50", "0", "0.05", D::Calculada, "0", "0.02", "0.02", "0"},
        // The reduced base 50.025 goes away from zero to 50.03, and 0.5 * 50.03 = 25.015 to the even 25.02.
        {"single base, reduced base away from zero", "U", "0", "12", "50", "50", "0", "100", "100.05", "0", D::Calculada, "100.05", "0", "25.02",
         "0"},
    };
    for (const Caso& c : casos) {
        const TEntradaPartilhaDifal e{QString::fromLatin1(c.forma), Dec(c.base),    Dec(c.interestadual), Dec(c.destino),
                                      Dec(c.reducao),              Dec(c.pobreza), Dec(c.partilha)};
        const TPartilhaDifal x = CalculaPartilha(e, Dec(c.baseDifal), Dec(c.valorDifal));
        EXPECT_EQ(x.desfecho, c.desfecho) << c.nome;
        // Compared without tolerance, since the rounding to cents is itself under test.
        EXPECT_EQ(x.baseDestino, Dec(c.baseDestino)) << c.nome << ": " << x.baseDestino.ToString().toStdString();
        EXPECT_EQ(x.valorInicio, Dec(c.inicio)) << c.nome << ": " << x.valorInicio.ToString().toStdString();
        EXPECT_EQ(x.valorDestino, Dec(c.destinoValor)) << c.nome << ": " << x.valorDestino.ToString().toStdString();
        EXPECT_EQ(x.valorPobreza, Dec(c.fundo)) << c.nome << ": " << x.valorPobreza.ToString().toStdString();
    }
}

// A closed situation wins over the import: an imported invoice in F or c is not editable at all.
// Only then does the import limit the editing, and C and R, not read-only for NotaSoLeitura, still
// leave nothing editable here.
TEST(RegrasItemEntrada, TheShowLeavesTheItemEditableByTheInvoicesImportAndSituation)
{
    using E = TEdicaoExibicao;
    struct Caso {
        bool importada;
        const char* situacao;
        E edicao;
    };
    const Caso casos[] = {
        {false, "A", E::Completa},  {false, "", E::Completa},   {false, "V", E::Completa}, {true, "A", E::Importada},
        {true, "D", E::Importada},  {false, "F", E::Nenhuma},   {true, "F", E::Nenhuma},   {true, "c", E::Nenhuma},
        {false, "O", E::Nenhuma},   {false, "R", E::Nenhuma},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EdicaoExibicao(c.importada, QString::fromLatin1(c.situacao)), c.edicao) << c.importada << " \"" << c.situacao << '"';
}

TEST(RegrasItemEntrada, TheIntermediaryAndTheInvoicesDiscount)
{
    struct CasoIntermediador {
        int tipo;
        bool nomeado;
    };
    // Only types 1 and 2 name an intermediary; 0 and 3 hold the two edges of that range.
    const CasoIntermediador intermediadores[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, false}};
    for (const CasoIntermediador& c : intermediadores) EXPECT_EQ(IntermediadorNomeado(c.tipo), c.nomeado) << c.tipo;
    struct CasoDesconto {
        bool editavel;
        double descontos;
        bool daNota;
    };
    // Any discount other than zero counts, a negative one included, but only while the item is
    // editable.
    const CasoDesconto descontos[] = {{true, 10, true}, {true, 0.01, true}, {true, -5, true}, {true, 0, false}, {false, 10, false}, {false, 0, false}};
    for (const CasoDesconto& c : descontos) EXPECT_EQ(DescontoDaNota(c.editavel, c.descontos), c.daNota) << c.editavel << ' ' << c.descontos;
}
