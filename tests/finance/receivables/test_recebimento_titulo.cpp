// The proposal of a settlement's work row and the kinds of settled row, as tables of
// cases: what the parameters give for additions and discounts, and when.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include <gtest/gtest.h>

namespace {
// A whole day number, so the base date falls at midnight and the cases do not depend on the day
// they run. The discount cases add days and a fraction of a day to it.
const TDateTime kHoje(46000);

// Returned by value, so a case can change its copy without touching the next one. The updated
// value is the amount plus fine and interest, 100 + 2 + 10.5 = 112.5; the discount of 10 and the
// rebate of 3 are not taken off it.
TTituloBaixa Titulo()
{
    TTituloBaixa t;
    t.valor_aberto = 100;
    t.valor_atualizado = 112.5;
    t.valor_multa = 2;
    t.valor_mora = 10.5;
    t.dias_atraso = 21;
    t.desconto = 10;
    t.abatimento = 3;
    t.data_desconto = kHoje;
    return t;
}
} // namespace

TEST(PropostaBaixa, AdditionsFollowTheSwitchesOnlyWhenTheTitleIsOverdue)
{
    // The expected additions are built from the title's fine of 2 and interest of 10.5, so both
    // switches on give 12.5. The third row shows that the two additions are worked out apart: the
    // same 12.5 goes into both instead of being shared out. In the fourth row the amounts stay in
    // the title and the days alone drop to 0, so the zeros come from the days.
    struct Caso {
        const char* nome;
        double dias_atraso;
        bool a1_multa, a1_mora, a2_multa, a2_mora;
        double acrescimo1, acrescimo2;
    } casos[] = {
        {"fine and interest in addition 1", 21, true, true, false, false, 12.5, 0},
        {"fine in 1, interest in 2", 21, true, false, false, true, 2, 10.5},
        {"both in both", 21, true, true, true, true, 12.5, 12.5},
        {"not overdue: nothing however large", 0, true, true, true, true, 0, 0},
        {"no switch", 21, false, false, false, false, 0, 0},
    };
    for (const Caso& c : casos) {
        TTituloBaixa t = Titulo();
        t.dias_atraso = c.dias_atraso;
        TParametrosBaixa p;
        p.acrescimo1_multa = c.a1_multa;
        p.acrescimo1_mora = c.a1_mora;
        p.acrescimo2_multa = c.a2_multa;
        p.acrescimo2_mora = c.a2_mora;
        const TPropostaBaixa r = PropoeBaixa(t, p, kHoje, false);
        EXPECT_DOUBLE_EQ(r.acrescimo1, c.acrescimo1) << c.nome;
        EXPECT_DOUBLE_EQ(r.acrescimo2, c.acrescimo2) << c.nome;
        // In the row with both switches on for both additions, gross plus additions would be 100 +
        // 12.5 + 12.5 = 125. Expecting 112.5 there shows that the proposal copies the title's
        // updated value.
        EXPECT_DOUBLE_EQ(r.valor_liquido, 112.5) << c.nome << ": the net amount is the updated value, not a sum";
        EXPECT_DOUBLE_EQ(r.valor_bruto, 100) << c.nome;
    }
}

TEST(PropostaBaixa, TheEarlyDiscountCountsUpToItsLastDayTheRebateAlways)
{
    struct Caso {
        const char* nome;
        double dias_depois;      // base date minus the discount date
        bool sem_data;
        bool d1_ate, d2_ate, d1_abat, d2_abat;
        double desconto1, desconto2;
    } casos[] = {
        {"on the discount date", 0, false, true, false, false, false, 10, 0},
        {"the day before", -1, false, true, false, false, false, 10, 0},
        {"one day later", 1, false, true, false, false, false, 0, 0},
        {"twice when both switches are on", 0, false, true, true, false, false, 10, 10},
        {"no discount date gives no discount", 0, true, true, true, false, false, 0, 0},
        {"the rebate on any date", 30, false, false, false, true, false, 3, 0},
        {"discount and rebate in discount 2", 0, false, false, true, false, true, 0, 13},
    };
    for (const Caso& c : casos) {
        TTituloBaixa t = Titulo();
        // A default-constructed date stands for no discount date. That case has both discount
        // switches on, so its zeros can come from nothing but the missing date.
        if (c.sem_data) t.data_desconto = TDateTime();
        TParametrosBaixa p;
        p.desconto1_desconto_ate = c.d1_ate;
        p.desconto2_desconto_ate = c.d2_ate;
        p.desconto1_abatimento = c.d1_abat;
        p.desconto2_abatimento = c.d2_abat;
        // The base date is at 18:00, three quarters into the day. On the discount date itself it
        // is 46000.75 against 46000, later in hours yet still the last valid day, so the
        // comparison has to leave out the time of day. One day later it is 46001.75 and the
        // discount is gone.
        const TPropostaBaixa r = PropoeBaixa(t, p, TDateTime(kHoje.value + c.dias_depois + 0.75), false);
        EXPECT_DOUBLE_EQ(r.desconto1, c.desconto1) << c.nome;
        EXPECT_DOUBLE_EQ(r.desconto2, c.desconto2) << c.nome;
    }
}

TEST(PropostaBaixa, AnIntegralReturnSettlesAtZeroWithoutAccounts)
{
    // The accounts and two switches are filled in, so the zeros and null accounts of the integral
    // return come from its flag and not from empty parameters. The last proposal uses the same
    // input with the flag off and does carry both accounts.
    TParametrosBaixa p;
    p.conta_acrescimo1 = 3101.0;
    p.conta_desconto1 = 3102.0;
    p.acrescimo1_multa = p.desconto1_abatimento = true;
    const TPropostaBaixa zero = PropoeBaixa(Titulo(), p, kHoje, true);
    for (double v : {zero.valor_bruto, zero.valor_liquido, zero.acrescimo1, zero.acrescimo2, zero.desconto1, zero.desconto2}) EXPECT_EQ(v, 0);
    EXPECT_TRUE(zero.conta_ca1.IsNull());
    EXPECT_TRUE(zero.conta_cd1.IsNull());
    const TPropostaBaixa normal = PropoeBaixa(Titulo(), p, kHoje, false);
    EXPECT_EQ(normal.conta_ca1.ToDouble(), 3101);
    EXPECT_EQ(normal.conta_cd1.ToDouble(), 3102);
}

TEST(PropostaBaixa, TheKindOfASettledRowIsReadFromItsKeys)
{
    // One key that differs from zero among title, movement and cheque decides the kind; the first
    // row shows that a title key wins although the last key is filled too. That last key counts
    // when it stands alone. With no key, or with title and movement together, the answer is Nenhum
    // instead of a guess.
    struct Caso {
        double titulo, movimento, cheque, fatura;
        TTipoLiquidado tipo;
    } casos[] = {
        {8601, 0, 0, 55, TTipoLiquidado::Direto},
        {0, 901, 0, 0, TTipoLiquidado::Banco},
        {0, 0, 77, 0, TTipoLiquidado::Cheque},
        {0, 0, 0, 12, TTipoLiquidado::Conversao},
        {0, 0, 0, 0, TTipoLiquidado::Nenhum},
        {8601, 901, 0, 0, TTipoLiquidado::Nenhum},
    };
    for (const Caso& c : casos) EXPECT_EQ(TipoDoLiquidado(c.titulo, c.movimento, c.cheque, c.fatura), c.tipo) << c.titulo << "/" << c.movimento;
}

#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"

TEST(LeituraCheque, TheCmc7LineCleansToThirtyDigitsAndKeepsItsParts)
{
    // Bank 237, agency 1234 and its digit; compensation 018, cheque 000456, type 5; digit,
    // account 0001234567 and its digit.
    const QString limpo = LimpaLeituraCheque(QStringLiteral("23712345<0180004565>100012345678"));
    EXPECT_EQ(limpo, QStringLiteral("237123450180004565100012345678"));
    EXPECT_EQ(limpo.size(), 30);
    // The slices sit at fixed positions, so the line has to be cleaned first. In the 30 digits the
    // bank is at 0 to 2, the agency at 3 to 6, the cheque at 11 to 16 and the account's last six
    // digits at 23 to 28; a delimiter left at position 8 would shift the cheque and the account by
    // one.
    const TLeituraCMC7 l = FatiaCMC7(limpo);
    EXPECT_EQ(l.banco, QStringLiteral("237"));
    EXPECT_EQ(l.agencia, QStringLiteral("1234"));
    EXPECT_EQ(l.cheque, QStringLiteral("000456"));
    EXPECT_EQ(l.conta, QStringLiteral("234567")) << "the last six digits of the account";
    EXPECT_EQ(l.codigo, limpo);
    // Cleaning takes out the delimiters and both cases of the cedilla but neither pads nor checks
    // the length: seven digits go in among the marks and seven come out.
    EXPECT_EQ(LimpaLeituraCheque(QStringLiteral("!1:2<3>4?5Ç6ç7")), QStringLiteral("1234567"));
}

TEST(LeituraCheque, TheStationsRowSetsThePortKnownValuesOnly)
{
    struct Caso {
        Variant bps, dados, parada, paridade, fluxo;
        TBaudRate velocidade;
        TDataBits bits;
        TStopBits stop;
        TParityBits par;
        TFlowControl controle;
    } casos[] = {
        {9600.0, 8.0, 1.0, QStringLiteral("Par"), QStringLiteral("Hardware"), br9600, dbEight, sbOneStopBit, prEven, fcHardware},
        {57600.0, 3.0, 2.0, QStringLiteral("Ímpar"), QStringLiteral("Software"), br2400, dbSeven, sbTwoStopBits, prOdd, fcSoftware},
        {38400.0, 5.0, 0.0, QStringLiteral("Marca"), QStringLiteral("?"), br38400, dbFive, sbTwoStopBits, prMark, fcNone},
        {Variant(Null), Variant(Null), 1.5, QStringLiteral("x"), QStringLiteral("Nenhum"), br2400, dbSeven, sbOne5StopBits, prSpace, fcNone},
    };
    for (const Caso& c : casos) {
        TComPort p;
        // Speed and data bits are preset so that a value left alone can be told from one that was
        // set. 57600 and Null keep br2400; 3 and Null keep dbSeven. Parity and flow control work
        // differently: the unknown text "x" gives prSpace and "?" gives fcNone.
        p.BaudRate = br2400;
        p.DataBits = dbSeven;
        AplicaParametrosLeitor(p, {QStringLiteral("COM3"), c.bps, c.dados, c.parada, c.paridade, c.fluxo});
        EXPECT_EQ(p.Port, QStringLiteral("COM3"));
        EXPECT_EQ(p.BaudRate, c.velocidade) << "a speed outside the six listed keeps the current one";
        EXPECT_EQ(p.DataBits, c.bits);
        EXPECT_EQ(p.StopBits, c.stop) << "2 and 0 both give two stop bits";
        EXPECT_EQ(p.Parity.Bits, c.par);
        EXPECT_EQ(p.FlowControl.FlowControl, c.controle);
    }
    // The station's port as written, also when empty: such a port does not open.
    TComPort p;
    AplicaParametrosLeitor(p, {Variant(Null), 9600.0, 8.0, 1.0, QStringLiteral("Par"), QStringLiteral("Nenhum")});
    EXPECT_EQ(p.Port, QString());
}

TEST(LeituraCheque, TotalsAgreeToTheCent)
{
    // The limit lies between a difference of 0.004, still equal, and one of 0.006, which is not.
    // Totals added up in floating point can therefore differ by a trace and still match.
    EXPECT_TRUE(ValoresIguais(100.004, 100.00));
    EXPECT_FALSE(ValoresIguais(100.006, 100.00));
    EXPECT_TRUE(ValoresIguais(1234.5, 1234.50));
}

#include "finance/receivables/U_RRelatorioNotaPromissoria.h"

TEST(NotaPromissoria, TheLinesInWordsEndInAsteriskFillAtTheFirstLinesWidth)
{
    // A measurer that breaks at 30 characters and records what it was asked.
    QString pedido;
    double largura = 0;
    const TQuebraTexto quebra = [&](const TRpFont&, const QString& texto, double w) {
        pedido = texto;
        largura = w;
        QStringList linhas;
        // The text has 40 characters, so the first piece of 30 stops inside a word, at "cinquent",
        // and the second starts with "a centavos". A cut at such a place makes it visible that the
        // second line goes on exactly where the first ended.
        for (int i = 0; i < texto.size(); i += 30) linhas << texto.mid(i, 30).trimmed();
        return linhas;
    };
    TRpFont fonte;
    const QString texto = QStringLiteral("cento e vinte reais e cinquenta centavos");
    const TLinhasExtenso l = LinhasComAsteriscos(texto, fonte, 135.7, quebra);
    EXPECT_EQ(pedido, texto + QStringLiteral(" *").repeated(300)) << "the box gets the text and 300 asterisks";
    EXPECT_DOUBLE_EQ(largura, 135.7) << "both lines break at the first line's width";
    EXPECT_EQ(l.linha1, QStringLiteral("cento e vinte reais e cinquent") + QStringLiteral(" *").repeated(80));
    EXPECT_TRUE(l.linha2.startsWith(QStringLiteral("a centavos *"))) << "the second line continues at the left margin";
    EXPECT_TRUE(l.linha2.endsWith(QStringLiteral(" *").repeated(80)));
}

TEST(NotaPromissoria, TheDueDateInWordsHasNoCurrency)
{
    // The month name is passed in and copied as it is; day and year are turned into words.
    // "dia(s)" is fixed text, so day 1 reads "um dia(s)".
    EXPECT_EQ(DataPorExtenso(5, QStringLiteral("Março"), 2027), QStringLiteral("cinco dia(s) do mês de Março do ano de dois mil e vinte e sete"));
    EXPECT_EQ(DataPorExtenso(1, QStringLiteral("Janeiro"), 2030), QStringLiteral("um dia(s) do mês de Janeiro do ano de dois mil e trinta"));
}
