// The road freight bills with the scripted database: the rules they share, the
// browser's commands, colours, refresh and delete, the release for emission and its
// titles, the detail editor's freight and save checks, the carried invoices' species
// and the generation's package call.
#include "shipping/freight/U_Frete_CTRC_Nota.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_Fretes_CTRC_Colunas.h"
#include "shipping/freight/U_Fretes_CTRC_Detalhe.h"
#include "shipping/freight/U_Fretes_CTRC_Regras.h"
#include "shipping/freight/U_Fretes_CTRC_Titulo.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>

using namespace FreteCTRC;

// ---------------------------------------------------------------- rules

TEST(FreteCTRCRegras, CommandsFollowTheSituationAndTheCompanysElectronicEnvironment)
{
    // An empty optional in the last four columns is an answer of its own: EXPECT_EQ tells
    // std::nullopt from false, so a command the rule leaves undecided must not be turned into a
    // plain "off".
    struct Caso {
        int cte, ambiente;
        const char* situacao;
        int liberado;
        const char* situacaoCte;
        bool exclui;
        const char* caption;
        bool libera;
        std::optional<bool> imprime, liberar, visualiza, cancelar;
    };
    const QString emissao = QStringLiteral("Libera&r p/ Emissão"), alteracao = QStringLiteral("Libera&r p/ Alteração");
    // In these rows the caption follows liberado alone (0 gives "Emissão", 1 gives "Alteração")
    // and Exclui is true just for situation P. Libera is false only in the C row. The environment
    // changes the optional columns: with CT-e on and environment 2 Visualiza is undecided, with
    // environment 1 Imprime is undecided and Liberar, Visualiza and Cancelar are off even for a
    // printed bill.
    const Caso casos[] = {
        {0, 0, "P", 0, "D", true, "E", true, true, false, true, false},
        {0, 0, "I", 0, "D", false, "E", true, false, true, true, true},
        {0, 0, "C", 1, "A", false, "A", false, false, true, true, false},
        {0, 0, "I", 1, "D", false, "A", true, false, true, true, true},
        {1, 2, "P", 1, "A", true, "A", true, true, false, std::nullopt, false},
        {1, 2, "I", 0, "D", false, "E", true, false, true, std::nullopt, true},
        {1, 1, "I", 1, "A", false, "A", true, std::nullopt, false, false, false},
        {1, 1, "P", 0, "D", true, "E", true, std::nullopt, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("cte %1 ambiente %2 situacao %3 liberado %4").arg(c.cte).arg(c.ambiente).arg(c.situacao).arg(c.liberado).toStdString());
        const ComandosFrete r = ComandosDoFrete(c.cte, c.ambiente, QString::fromLatin1(c.situacao), c.liberado, QString::fromLatin1(c.situacaoCte));
        EXPECT_EQ(r.Exclui, c.exclui);
        // The table holds just the first letter of the expected caption; E stands for the emission
        // text and anything else falls to the alteration text.
        EXPECT_EQ(r.CaptionLibera, *c.caption == 'E' ? emissao : alteracao);
        EXPECT_EQ(r.Libera, c.libera);
        EXPECT_EQ(r.Imprime, c.imprime);
        EXPECT_EQ(r.Liberar, c.liberar);
        EXPECT_EQ(r.Visualiza, c.visualiza);
        EXPECT_EQ(r.Cancelar, c.cancelar);
    }
}

TEST(FreteCTRCRegras, RowColoursBySituation)
{
    EXPECT_EQ(CorDoFrete(QStringLiteral("P"), false), clBlue);
    EXPECT_EQ(CorDoFrete(QStringLiteral("I"), false), clBlack);
    EXPECT_EQ(CorDoFrete(QStringLiteral("C"), false), clRed);
    // A bill with no situation takes the same red as C, so an empty value must not drop through to
    // the black of a printed bill.
    EXPECT_EQ(CorDoFrete(QString(), false), clRed);
    // The second argument marks a selected row and outranks the situation: the pending bill, blue
    // above, turns white here.
    EXPECT_EQ(CorDoFrete(QStringLiteral("P"), true), clWhite);
}

TEST(FreteCTRCRegras, FreightValueRoundsToThreeThenTwoDecimalsHalvesToEven)
{
    // The weight is divided by 1000 before the price is applied. 12345 at 87.50 gives 1080.1875,
    // then 1080.188 at three decimals and 1080.19 at two. 1.125 lies exactly between 1.12 and 1.13
    // and goes to the even 1.12, while 1.135 goes to 1.14. 333 at 3.3333 gives 1.1099889, then
    // 1.110 and 1.11.
    const struct {
        double peso, preco, valor;
    } casos[] = {{12345, 87.50, 1080.19}, {1000, 1.125, 1.12}, {1000, 1.135, 1.14}, {2000, 10, 20}, {333, 3.3333, 1.11}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.peso);
        // The result is an optional, so its presence is asserted first; reading an empty one on
        // the next line would be undefined behaviour.
        ASSERT_TRUE(ValorFrete(c.peso, c.preco).has_value());
        EXPECT_DOUBLE_EQ(*ValorFrete(c.peso, c.preco), c.valor);
    }
    // Zero weight or zero price gives no value at all, which a caller can tell from a freight that
    // came to 0.
    EXPECT_FALSE(ValorFrete(0, 87.5).has_value());
    EXPECT_FALSE(ValorFrete(1000, 0).has_value());
}

TEST(FreteCTRCRegras, TotalsAddTheIcmsOnlyWhenThePayerPaysItWithoutRounding)
{
    // The five parts add up to 1080.19 + 10.005 + 5 + 12.5 + 0.3 = 1107.995. The third decimal of
    // SecCat is there to show that the sum keeps it. Icms stays out of the base in both calls and
    // enters Total only with the flag at 1: 1107.995 + 129.62 = 1237.615.
    Valores v;
    v.Subtotal = 1080.19;
    v.SecCat = 10.005;
    v.Despesas = 5;
    v.Pedagio = 12.5;
    v.Outros = 0.3;
    v.Icms = 129.62;
    const Totais sem = TotaisDoFrete(v, 0);
    EXPECT_DOUBLE_EQ(sem.BaseCalculo, 1107.995); // as summed, not taken to two decimals
    EXPECT_DOUBLE_EQ(sem.Total, 1107.995);
    const Totais com = TotaisDoFrete(v, 1);
    EXPECT_DOUBLE_EQ(com.BaseCalculo, 1107.995);
    EXPECT_DOUBLE_EQ(com.Total, 1237.615);
    // The tax is the base times the rate over 100, kept at four decimals here: 1080.19 x 12 / 100
    // = 129.6228. A zero base or a zero rate gives an empty result, like the freight value.
    ASSERT_TRUE(IcmsDoFrete(1080.19, 12).has_value());
    EXPECT_DOUBLE_EQ(*IcmsDoFrete(1080.19, 12), 129.6228);
    EXPECT_FALSE(IcmsDoFrete(0, 12).has_value());
    EXPECT_FALSE(IcmsDoFrete(100, 0).has_value());
}

TEST(FreteCTRCRegras, TheStandardObservationFitsUpToNinetyTwoCharactersLineBreaksCountingTwo)
{
    // The limit is inclusive: 92 characters fit and 93 do not.
    EXPECT_TRUE(CabeObservacaoPadrao(QString(92, QLatin1Char('A'))));
    EXPECT_FALSE(CabeObservacaoPadrao(QString(93, QLatin1Char('A'))));
    // 45 + 2 + 45 = 92 fits with the two-character break. The next text has 92 characters as
    // stored, 46 + 1 + 45, but its lone line feed counts as two, which makes 93 and is refused.
    // Counting the plain string length would let it through.
    EXPECT_TRUE(CabeObservacaoPadrao(QString(45, QLatin1Char('A')) + QStringLiteral("\r\n") + QString(45, QLatin1Char('B'))));
    EXPECT_FALSE(CabeObservacaoPadrao(QString(46, QLatin1Char('A')) + QStringLiteral("\n") + QString(45, QLatin1Char('B'))));
    // The line ends in a blank, which is part of the expected text. The first argument switches
    // the line on: with 0 the same cargo word gives an empty text.
    EXPECT_EQ(LinhaConservacao(1, QStringLiteral("CONGELADO")), "MANTER CONGELADO DE -25C A -15C ");
    EXPECT_EQ(LinhaConservacao(1, QStringLiteral("RESFRIADO")), "MANTER RESFRIADO DE 0C A 5C ");
    EXPECT_EQ(LinhaConservacao(0, QStringLiteral("CONGELADO")), "");
}

// Affiliation, titles mode and outside payer against what is generated and what the
// title dialog shows.
TEST(FreteCTRCRegras, TitleCasesDecideTheSidesAndThePanels)
{
    // The first four fields are the input. The next three are what gets generated, and the rest is
    // the layout of the title dialog, which is decided apart from the generated sides: a panel can
    // show for a side that is not generated.
    struct Caso {
        bool coligada, modo, terceiros, inclui;
        bool gera, pagar, receber;
        bool painelPagar, painelReceber, vencimento;
        const char* caption;
        int altura;
    };
    // Without an outside payer the payable side needs affiliation or titles mode, and the
    // receivable side needs both. With an outside payer only the receivable side is generated. The
    // payable panel needs inclui and no outside payer. The receivable panel and the due date are
    // hidden just for an affiliated bill outside titles mode, which also renames the caption. The
    // height is 399 with both panels, 239 with an outside payer and 242 in the other rows.
    const Caso casos[] = {
        {false, false, false, true, false, false, false, true, true, true, "Título a Pagar", 399},
        {true, false, false, true, true, true, false, true, false, false, "Nota de Entrada", 242},
        {true, false, false, false, true, true, false, false, false, false, "Nota de Entrada", 242},
        {true, true, false, true, true, true, true, true, true, true, "Título a Pagar", 399},
        {true, true, false, false, true, true, true, false, true, true, "Título a Pagar", 242},
        {false, true, false, true, true, true, false, true, true, true, "Título a Pagar", 399},
        {false, false, true, true, true, false, true, false, true, true, "Título a Pagar", 239},
        {false, true, true, true, true, false, true, false, true, true, "Título a Pagar", 239},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("coligada %1 modo %2 terceiros %3 inclui %4").arg(c.coligada).arg(c.modo).arg(c.terceiros).arg(c.inclui).toStdString());
        // CasoTitulo is filled by position with three bools, so a swapped pair would still
        // compile. The order is affiliation, titles mode, outside payer.
        const CasoTitulo caso{c.coligada, c.modo, c.terceiros};
        EXPECT_EQ(LiberaEmissaoGera(caso), c.gera);
        EXPECT_EQ(LadoPagar(caso), c.pagar);
        EXPECT_EQ(LadoReceber(caso), c.receber);
        const LayoutTitulo l = LayoutDoTitulo(caso, c.inclui);
        EXPECT_EQ(l.PainelPagar, c.painelPagar);
        EXPECT_EQ(l.PainelReceber, c.painelReceber);
        EXPECT_EQ(l.VencimentoPagar, c.vencimento);
        EXPECT_EQ(l.CaptionPagar, QString::fromUtf8(c.caption));
        EXPECT_EQ(l.Altura, c.altura);
    }
}

// ---------------------------------------------------------------- the browser

namespace {

// Builds the scripted layout of Q_Fretes from the form's own list of written columns, so a column
// added there appears here too. The type comes from the name: the names in textos are strings,
// those starting with DATA_ or EMISSAO_ are dates, and the rest are floats. A new text column must
// therefore be added to textos, or it will be scripted as a number.
std::vector<Col> ColunasFretes()
{
    // Static, because Frete calls this function again for each row it builds and the split list
    // does not change.
    static const QStringList textos = QStringLiteral(
        "ESPECIE MARCA_VEICULO PLACA OBSERVACAO USUARIO_CANCELAMENTO UF_PLACA_V PLACA_CARRETA TIPO_VIAGEM ENDERECO_DESTINATARIO "
        "CIDADE_DESTINATARIO UF_DESTINATARIO SERIE_NF_TRANSPORTADA MODELO_NF_TRANSPORTADA SITUACAO_TRIBUTACAO_ICMS ENDERECO_CONSIGNATARIO "
        "CIDADE_CONSIGNATARIO UF_CONSIGNATARIO NUMERO_RNTRC SEGURADORA NUMERO_APOLICE AVERBACAO SITUACAO_CTE TIPO_CONHECIMENTO TIPO_FRETE "
        "SERIE USUARIO_ALTERACAO SITUACAO CODIGO_NATUREZA_OPERACAO NOME_REMETENTE NOME_DESTINATARIO PAGO_PAGAR")
                                          .split(QLatin1Char(' '));
    std::vector<Col> c;
    QStringList nomes = FreteCTRCColunas::Gravadas();
    // The query gives this column under the name UF_PLACA_V, which the plate test also writes to.
    // The written list must contain UF_PLACA: indexOf gives -1 when it is absent, and replace
    // needs a valid position.
    nomes.replace(nomes.indexOf(QStringLiteral("UF_PLACA")), QStringLiteral("UF_PLACA_V"));
    nomes << QStringLiteral("SITUACAO") << QStringLiteral("ALTERADO") << QStringLiteral("USUARIO_ALTERACAO") << QStringLiteral("NOME_REMETENTE")
          << QStringLiteral("NOME_DESTINATARIO") << QStringLiteral("PAGO_PAGAR") << QStringLiteral("SEQUENCIAL_ROMANEIO");
    for (const QString& n : nomes) {
        if (textos.contains(n)) c.emplace_back(n, ftString, 200);
        else if (n.startsWith(QLatin1String("DATA_")) || n.startsWith(QLatin1String("EMISSAO_"))) c.emplace_back(n, ftDateTime);
        else c.emplace_back(n, ftFloat);
    }
    return c;
}

// One bill as the browser lists it: the given columns, the others null.
std::vector<Variant> Frete(std::initializer_list<std::pair<const char*, Variant>> valores)
{
    // The cells are matched to the columns by name but returned by position, so they line up only
    // with the same column list that Lista scripts. A name that matches no column is dropped
    // without a message and its cell stays null.
    const std::vector<Col> cols = ColunasFretes();
    std::vector<Variant> linha(cols.size());
    for (const auto& [nome, valor] : valores)
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].Name == QLatin1String(nome)) linha[i] = valor;
    return linha;
}

// Base of the browser and editor tests. SetUp scripts the permissions, parameters and company and
// builds the form with company 3 chosen, but opens no bills. A test adds its own answers and then
// calls Lista, which runs the queries against them.
class FretesCTRC : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the database clock at noon of one day, 0.5 being half a day in a TDateTime, so
        // that results do not depend on when the tests run.
        db->SetSysdate(TDateTime(EncodeDate(2026, 12, 16).value + 0.5));
        // With these three flags at zero the tests below can insert, edit and delete bills.
        db->OnContaining(QStringLiteral("NO_INSERT")).Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{0.0, 0.0, 0.0}});
        Parametros(0, 0);
        db->OnDataSet(QStringLiteral("Q_Empresa")).Returns({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 60)},
                                                          {{3.0, QStringLiteral("( 03) FRIGORIFICO DEMO")}});
        f = std::make_unique<TF_Fretes_CTRC>(nullptr);
        F_Fretes_CTRC = f.get();
        f->DBLookupComboBox1->KeyValue(Variant(3.0));
    }
    // Only scripts the answer; the form sees it at the next AbreParametros. Lista makes that call,
    // so a test that changes the parameters after Lista has to call AbreParametros itself. A null
    // fornecedor stands for a company with no freight supplier set.
    void Parametros(double cte, double ambiente, double icmsTomador = 0, Variant fornecedor = Variant(55.0))
    {
        db->OnDataSet(QStringLiteral("Q_Parametros"))
            .Returns({Col("FORNECEDOR_TITULO_FRETE", ftFloat), Col("UTILIZA_CTE", ftFloat), Col("IDENTIFICACAO_AMBIENTE_CTE", ftFloat),
                      Col("ICMS_PAGO_TOMADOR", ftFloat), Col("CONTROLA_CTRC_EMPRESA", ftFloat), Col("SERIE_CTE", ftString, 5),
                      Col("OBSERVACAO_CTRC", ftString, 200)},
                     {{fornecedor, cte, ambiente, icmsTomador, 1.0, QStringLiteral("7"), QStringLiteral("CARGA VIVA")}});
    }
    void Lista(ScriptRows linhas)
    {
        db->OnDataSet(QStringLiteral("Q_Fretes")).Returns(ColunasFretes(), std::move(linhas));
        // The parameters are read before the bills because the commands are worked out from the
        // CT-e flag and the environment as well as from the current bill.
        f->AbreParametros();
        f->AbreFretes();
    }
    // Marks the bills in the order given and leaves the cursor on the last one, which matters
    // where a command looks at the bill under the cursor. A failed ASSERT here leaves just this
    // helper, and the calling test goes on.
    void Seleciona(std::initializer_list<double> ids)
    {
        for (double id : ids) {
            ASSERT_TRUE(f->Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), Variant(id)));
            // This marks the row the cursor stands on, hence the Locate before it.
            f->DBGrid1->SelectedRows.CurrentRowSelected(true);
        }
    }
    // Members are destroyed in reverse order, so the form, declared last, goes while the scripted
    // database and the dialog scripts still exist.
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Fretes_CTRC> f;
};

} // namespace

// Nothing but the cursor moves between the two groups of checks, so the changed buttons and
// caption can come only from the scroll handling.
TEST_F(FretesCTRC, TheCommandsFollowTheCurrentBillOnEveryScroll)
{
    Parametros(1, 1);
    Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("P")}, {"LIBERADO", 0.0}}),
           Frete({{"ID_FRETE_CTRC", 2.0}, {"SITUACAO", QStringLiteral("I")}, {"LIBERADO", 1.0}, {"SITUACAO_CTE", QStringLiteral("A")}})});
    EXPECT_TRUE(f->b_LiberaEmissao->Visible());
    f->Q_Fretes.First();
    EXPECT_TRUE(f->B_Exclui->Enabled());
    EXPECT_EQ(f->b_LiberaEmissao->Caption(), "Libera&r p/ Emissão");
    f->Q_Fretes.Next();
    EXPECT_FALSE(f->B_Exclui->Enabled());
    EXPECT_EQ(f->b_LiberaEmissao->Caption(), "Libera&r p/ Alteração");
    // CT-e in production: cancel and back to pending stay off even for a printed bill.
    EXPECT_FALSE(f->b_Cancelar->Enabled());
    EXPECT_FALSE(f->b_Liberar->Enabled());
    EXPECT_FALSE(f->b_Manifesto->Enabled());
    EXPECT_FALSE(f->b_Visualiza->Enabled());
}

TEST_F(FretesCTRC, RowsAreBluePendingBlackPrintedRedOtherwiseAndTheListIsPictured)
{
    Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"NUMERO_CTRC", 101.0}, {"SITUACAO", QStringLiteral("P")}, {"NOME_REMETENTE", QStringLiteral("FAZENDA BOA VISTA")}}),
           Frete({{"ID_FRETE_CTRC", 2.0}, {"NUMERO_CTRC", 102.0}, {"SITUACAO", QStringLiteral("I")}, {"NOME_REMETENTE", QStringLiteral("FRIGORIFICO SUL")}}),
           Frete({{"ID_FRETE_CTRC", 3.0}, {"NUMERO_CTRC", 103.0}, {"SITUACAO", QStringLiteral("C")}, {"NOME_REMETENTE", QStringLiteral("SITIO NOVO")}})});
    // The cursor is left on the last row while the colours of all three are read, so each colour
    // has to come from the row asked for and not from the current record.
    f->Q_Fretes.Last();
    const TColor cores[] = {clBlue, clBlack, clRed};
    for (int linha = 0; linha < 3; ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(f->DBGrid1->CellStyle(linha, 1).FontColor, cores[linha]);
    }
    f->Q_Fretes.First();
    // The first bill is pending and was blue above. Once marked it must read white, which shows
    // that the grid passes the selection on to the colour rule.
    f->DBGrid1->SelectedRows.CurrentRowSelected(true);
    EXPECT_EQ(f->DBGrid1->CellStyle(0, 1).FontColor, clWhite);
    f->editar_frete = true; // company and dates as set here
    // Showing the form must leave the three scripted bills listed, since the picture is taken of
    // this grid.
    f->Show();
    EXPECT_EQ(f->Q_Fretes.RecordCount(), 3);
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("fretes_ctrc_situacoes.png")));
}

// No situation box but cbImpressos is touched, so the blank bound for Cancelados also shows that
// this box starts unchecked and Pendentes starts checked.
TEST_F(FretesCTRC, AnUncheckedSituationIsBoundAsOneBlankAndOnlyTheToDateRefreshes)
{
    Lista({});
    f->cbImpressos->Checked(false);
    const ExecutedStatement* s = db->FindLast(QStringLiteral("FROM NORVA_PEC.FRETE_CTRC FR"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Param(QStringLiteral("Pendentes")), Variant(QStringLiteral("P")));
    EXPECT_EQ(s->Param(QStringLiteral("Impressos")), Variant(QStringLiteral(" ")));
    EXPECT_EQ(s->Param(QStringLiteral("Cancelados")), Variant(QStringLiteral(" ")));
    // The count is taken after the earlier openings, so the check below measures just the refresh
    // caused by leaving the second date.
    const int antes = db->Count(QStringLiteral("FROM NORVA_PEC.FRETE_CTRC FR"));
    EXPECT_FALSE(f->AdrockDateTimeEdit1->OnExit) << "leaving the from date does not refresh";
    f->AdrockDateTimeEdit2->Date(EncodeDate(2026, 12, 20));
    // The handler is called directly with the control as its sender, in place of a real loss of
    // focus. The new date must already be in the control, because the refresh binds it as
    // DATA_FINAL.
    f->AdrockDateTimeEdit2->OnExit(f->AdrockDateTimeEdit2);
    EXPECT_EQ(db->Count(QStringLiteral("FROM NORVA_PEC.FRETE_CTRC FR")), antes + 1);
    EXPECT_EQ(db->FindLast(QStringLiteral("FROM NORVA_PEC.FRETE_CTRC FR"))->Param(QStringLiteral("DATA_FINAL")).ToDateTime(), EncodeDate(2026, 12, 20));
}

// Every selected bill is deleted, whatever its situation (the button follows the focused
// bill alone): the first deletion ends the transaction opened for it, the others are
// written on their own.
TEST_F(FretesCTRC, DeleteRemovesEverySelectedBillTheFirstInTheTransaction)
{
    Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("P")}}), Frete({{"ID_FRETE_CTRC", 2.0}, {"SITUACAO", QStringLiteral("I")}}),
           Frete({{"ID_FRETE_CTRC", 3.0}, {"SITUACAO", QStringLiteral("P")}})});
    // The cursor ends on bill 3, a pending one, which keeps the delete button enabled although the
    // printed bill 2 is marked as well.
    Seleciona({1, 2, 3});
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_PEC.FRETE_CTRC WHERE")).Affects(1);
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    f->B_Exclui->Click();
    const auto apagados = db->FindAll(QStringLiteral("DELETE FROM NORVA_PEC.FRETE_CTRC WHERE"));
    ASSERT_EQ(apagados.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The key is bound from the record's old value, hence the OLD_ prefix. The bills were
        // marked as 1, 2, 3, so index i belongs to bill i + 1, which also fixes the order of
        // deletion.
        EXPECT_EQ(apagados[i]->Param(QStringLiteral("OLD_ID_FRETE_CTRC")), Variant(double(i + 1)));
        EXPECT_TRUE(apagados[i]->Committed()) << i;
    }
    // Three committed deletions but one START and one COMMIT: the second and third deletion open
    // no transaction of their own in this log.
    EXPECT_EQ(db->TransactionLog(), QStringList({QStringLiteral("START"), QStringLiteral("COMMIT")}));
    EXPECT_EQ(f->Q_Fretes.RecordCount(), 0);
}

// With no row marked, the bill the cursor stands on is the one deleted.
TEST_F(FretesCTRC, DeleteWithoutAMarkedRowDeletesTheBillUnderTheCursor)
{
    Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("P")}}), Frete({{"ID_FRETE_CTRC", 2.0}, {"SITUACAO", QStringLiteral("P")}})});
    // The cursor is put on the second bill on purpose; deleting the first row of the list instead
    // would show up in the key checked below.
    ASSERT_TRUE(f->Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), Variant(2.0)));
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_PEC.FRETE_CTRC WHERE")).Affects(1);
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    f->B_Exclui->Click();
    const auto apagados = db->FindAll(QStringLiteral("DELETE FROM NORVA_PEC.FRETE_CTRC WHERE"));
    ASSERT_EQ(apagados.size(), 1u);
    EXPECT_EQ(apagados[0]->Param(QStringLiteral("OLD_ID_FRETE_CTRC")), Variant(2.0));
    // The single deletion has to close the transaction opened for it, otherwise later statements
    // would run inside it.
    EXPECT_FALSE(f->Q_Fretes.Database().InTransaction());
}

// A failing deletion reports its error; the bills deleted before it stay deleted, the
// failing one and those after it stay in the list.
TEST_F(FretesCTRC, AFailingDeletionKeepsTheDeletionsBeforeIt)
{
    Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("P")}}), Frete({{"ID_FRETE_CTRC", 3.0}, {"SITUACAO", QStringLiteral("P")}}),
           Frete({{"ID_FRETE_CTRC", 4.0}, {"SITUACAO", QStringLiteral("P")}})});
    Seleciona({1, 3, 4});
    // The two scripts share the statement text and are told apart by the key. Bill 4 has no script
    // because its deletion must not be sent: two statements are expected in the log.
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_PEC.FRETE_CTRC WHERE")).WhenParam(QStringLiteral("OLD_ID_FRETE_CTRC"), Variant(1.0)).Affects(1);
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_PEC.FRETE_CTRC WHERE")).WhenParam(QStringLiteral("OLD_ID_FRETE_CTRC"), Variant(3.0))
        .Fails(QStringLiteral("ORA-02292: integrity constraint violated"));
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    // The database error leaves the click handler as it is and is not turned into an EAbort, so a
    // caller can still read its text.
    EXPECT_THROW(f->B_Exclui->Click(), EDatabaseError);
    const auto apagados = db->FindAll(QStringLiteral("DELETE FROM NORVA_PEC.FRETE_CTRC WHERE"));
    ASSERT_EQ(apagados.size(), 2u);
    EXPECT_TRUE(apagados[0]->Committed());
    EXPECT_FALSE(apagados[1]->Committed());
    // Three bills less the one deleted leaves two, the failing bill 3 and the untried bill 4.
    EXPECT_EQ(f->Q_Fretes.RecordCount(), 2);
}

// Both bills have LIBERADO 1, which turns the button into the release for alteration. The bills
// are handled one by one in marked order, so a refusal at the second comes after the first has
// been dealt with.
TEST_F(FretesCTRC, ReleaseForAlterationStopsAtAnAuthorisedDocument)
{
    Parametros(1, 2);
    Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("I")}, {"LIBERADO", 1.0}}),
           Frete({{"ID_FRETE_CTRC", 2.0}, {"SITUACAO", QStringLiteral("I")}, {"LIBERADO", 1.0}})});
    Seleciona({1, 2});
    // The CT-e situation is asked of the database for each bill. The listed rows carry no
    // SITUACAO_CTE, so the refusal of bill 2 can come only from this query.
    db->OnDataSet(QStringLiteral("Q_SituacaoCTe")).WhenParam(QStringLiteral("id_frete_ctrc"), Variant(1.0)).Returns({Col("SITUACAO_CTE", ftString, 1)}, {{QStringLiteral("D")}});
    db->OnDataSet(QStringLiteral("Q_SituacaoCTe")).WhenParam(QStringLiteral("id_frete_ctrc"), Variant(2.0)).Returns({Col("SITUACAO_CTE", ftString, 1)}, {{QStringLiteral("A")}});
    db->OnContaining(QStringLiteral("desfazer_nota")).Affects(0);
    db->OnDataSet(QStringLiteral("Q_LiberaCTRC")).Affects(1);
    db->OnDataSet(QStringLiteral("Q_LiberaAlteracao")).Affects(1);
    dialogs.Expect(QStringLiteral("Deseja Liberar o Frete para alteração ???"), mrYes);
    dialogs.Expect(QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"));
    EXPECT_THROW(f->b_LiberaEmissao->Click(), EAbort);
    // The counts of one show both halves of the rule: bill 1 had its note undone and its release
    // flag cleared before the stop, and bill 2 got neither statement.
    const auto desfeitos = db->FindAll(QStringLiteral("desfazer_nota"));
    ASSERT_EQ(desfeitos.size(), 1u);
    EXPECT_EQ(desfeitos[0]->Param(QStringLiteral("id_frete_ctrc")), Variant(1.0));
    const auto liberados = db->FindAll(QStringLiteral("SET liberado = 0"));
    ASSERT_EQ(liberados.size(), 1u);
    EXPECT_EQ(liberados[0]->Param(QStringLiteral("id_frete_ctrc")), Variant(1.0));
}

namespace {
// The expected package values are Variants because the two sides differ in type: the payable codes
// are compared as numbers and the receivable ones as text. A side that is not generated gets a
// zero of its own type, 0.0 or "0".
struct CasoLiberacao {
    bool coligada, terceiros;
    int modo;
    // The title dialog as it should show.
    bool painelPagar, painelReceber;
    // What the package gets.
    Variant objetoPagar, empenhoPagar, especie, empenhoReceber;
};
} // namespace

// The release for emission on each case: the dialog's panels and what each side of
// gera_nota receives. The bill under the cursor alone is checked for carried invoices;
// every selected bill is generated and the last one generated is marked released.
TEST_F(FretesCTRC, ReleaseForEmissionAsksTheTitlesOfItsCaseGeneratesEachSelectedBillAndReleasesTheLast)
{
    // The rows start with affiliation, outside payer, titles mode, an order that differs from the
    // fields of CasoTitulo. An affiliated bill generates the payable side alone in mode 0 and both
    // sides in mode 1. With an outside payer only the receivable side is generated, so the payable
    // codes arrive as 0.
    const CasoLiberacao casos[] = {
        {true, false, 0, true, false, Variant(77.0), Variant(300.0), Variant(QStringLiteral("0")), Variant(QStringLiteral("0"))},
        {true, false, 1, true, true, Variant(77.0), Variant(300.0), Variant(QStringLiteral("4")), Variant(QStringLiteral("500"))},
        {false, true, 0, false, true, Variant(0.0), Variant(0.0), Variant(QStringLiteral("4")), Variant(QStringLiteral("500"))},
    };
    for (const CasoLiberacao& c : casos) {
        SCOPED_TRACE(QStringLiteral("coligada %1 terceiros %2 modo %3").arg(c.coligada).arg(c.terceiros).arg(c.modo).toStdString());
        // The cases share one database, and the statement counts below are per case, so the log of
        // the previous case has to go first.
        db->ClearLog();
        Parametros(1, 2);
        Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("P")}, {"ID_NATUREZA_CARGA", 9.0}}),
               Frete({{"ID_FRETE_CTRC", 2.0}, {"SITUACAO", QStringLiteral("P")}, {"ID_NATUREZA_CARGA", 9.0}})});
        Seleciona({1, 2});
        // Seleciona left the cursor on bill 2, which is scripted with no carried invoices and
        // would be refused. Moving back to bill 1 lets the check pass, and bill 2 is generated
        // although its own count is zero.
        ASSERT_TRUE(f->Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), Variant(1.0)));
        db->OnDataSet(QStringLiteral("Q_NotasTransportadas")).WhenParam(QStringLiteral("id_frete_ctrc"), Variant(1.0)).Returns({Col("QUANTIDADE", ftFloat)}, {{1.0}});
        db->OnDataSet(QStringLiteral("Q_NotasTransportadas")).WhenParam(QStringLiteral("id_frete_ctrc"), Variant(2.0)).Returns({Col("QUANTIDADE", ftFloat)}, {{0.0}});
        // These two queries answer by whether a row comes back: one row means yes and an empty
        // result means no.
        auto linha = [](bool sim) { return sim ? ScriptRows{{1.0}} : ScriptRows{}; };
        db->OnDataSet(QStringLiteral("Q_Verifica_Coligada")).Returns({Col("ID_FRETE_CTRC", ftFloat)}, linha(c.coligada));
        db->OnDataSet(QStringLiteral("Q_Terceiros")).Returns({Col("ID_FRETE_CTRC", ftFloat)}, linha(c.terceiros));
        db->OnContaining(QStringLiteral("gerar_titulo_frete_ctrc FROM NORVA.CONFIG_NORVA")).Returns({Col("GERAR_TITULO_FRETE_CTRC", ftFloat)}, {{double(c.modo)}});
        db->OnContaining(QStringLiteral("plano_contas_unificado FROM NORVA.CONFIG_NORVA")).Returns({Col("PLANO_CONTAS_UNIFICADO", ftFloat)}, {{0.0}});
        db->OnDataSet(QStringLiteral("Q_Parametro_Receber")).ReturnsNothing({Col("EMPENHO_FRETE", ftFloat)});
        // INCLUI_TITULO_PAGAR at 1 is what lets the payable panel show when there is no outside
        // payer. The default codes are null, so the codes that reach the package are those typed
        // in the dialog.
        db->OnDataSet(QStringLiteral("Q_NaturezaCarga"))
            .Returns({Col("INCLUI_TITULO_PAGAR", ftFloat), Col("CODIGO_EMPENHO_PAGAR", ftFloat), Col("CODIGO_EMPENHO_RECEBER", ftFloat),
                      Col("OBJETO_CUSTO_PAGAR", ftFloat), Col("OBJETO_CUSTO_RECEBER", ftFloat)},
                     {{1.0, Variant(), Variant(), Variant(), Variant()}});
        db->OnContaining(QStringLiteral("FROM NORVA_GER.OBJETO_CUSTO")).Returns({Col("DESCRICAO", ftString, 60)}, {{QStringLiteral("ABATE")}});
        db->OnContaining(QStringLiteral("FROM NORVA_FIN.ESPECIE_COBRANCA")).Returns({Col("DESCRICAO", ftString, 60)}, {{QStringLiteral("BOLETO")}});
        db->OnContaining(QStringLiteral("DESCRICAO FROM NORVA_GER.EMPENHO")).Returns({Col("DESCRICAO", ftString, 60)}, {{QStringLiteral("FRETES")}});
        db->OnDataSet(QStringLiteral("Q_Empenho"))
            .Returns({Col("DESCRICAO", ftString, 60), Col("ATIVO", ftFloat), Col("TIPO_EMPENHO_FINANCEIRO", ftFloat)}, {{QStringLiteral("FRETES"), 1.0, 1.0}});
        db->OnContaining(QStringLiteral("gera_nota")).Affects(0);
        db->OnDataSet(QStringLiteral("Q_LiberaEmissao")).Affects(1);
        bool pagar = false, receber = false;
        // Plays the user in the title dialog. The panels are read before OK is pressed, and every
        // field is filled, even on a hidden panel. In the first case the species typed is 4 and
        // the package still gets "0", which shows that the side of the case decides what is passed
        // on and not the text left in a field.
        modal.On(QStringLiteral("TF_Fretes_CTRC_Titulo"), [&](TForm& form) {
            auto& t = static_cast<TF_Fretes_CTRC_Titulo&>(form);
            pagar = t.gb_Pagar->Visible();
            receber = t.gb_Receber->Visible();
            t.ed_ObjetoCustoPagar->Text(QStringLiteral("77"));
            t.ed_EmpenhoPagar->Text(QStringLiteral("300"));
            t.ed_Especie->Text(QStringLiteral("4"));
            t.ed_EmpenhoReceber->Text(QStringLiteral("500"));
            t.ed_ObjetoCustoReceber->Text(QString());
            t.B_OK->Click();
            return t.ModalResult();
        });
        f->b_LiberaEmissao->Click();
        EXPECT_EQ(pagar, c.painelPagar);
        EXPECT_EQ(receber, c.painelReceber);
        const auto geradas = db->FindAll(QStringLiteral("gera_nota"));
        ASSERT_EQ(geradas.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const ExecutedStatement& g = *geradas[i];
            EXPECT_EQ(g.Param(QStringLiteral("id_frete_ctrc")), Variant(double(i + 1)));
            EXPECT_EQ(g.Param(QStringLiteral("objeto_custo_pagar")), c.objetoPagar);
            EXPECT_EQ(g.Param(QStringLiteral("empenho_pagar")), c.empenhoPagar);
            EXPECT_EQ(g.Param(QStringLiteral("especie_cobranca_receber")), c.especie);
            EXPECT_EQ(g.Param(QStringLiteral("empenho_receber")), c.empenhoReceber);
            // The receivable cost object was left blank in the dialog, so a null, an empty text
            // and a zero are all accepted as "none".
            EXPECT_TRUE(g.Param(QStringLiteral("objeto_custo_receber")).IsNullOrEmpty() || g.Param(QStringLiteral("objeto_custo_receber")) == Variant(0.0));
        }
        // Only the bill the generation ended on, the last selected, is marked released.
        const auto marcados = db->FindAll(QStringLiteral("SET liberado = 1, situacao_cte = 'D'"));
        ASSERT_EQ(marcados.size(), 1u);
        EXPECT_EQ(marcados[0]->Param(QStringLiteral("id_frete_ctrc")), Variant(2.0));
        // The same form serves the next case, so its marks are cleared before Seleciona sets new
        // ones.
        f->DBGrid1->SelectedRows.Clear();
    }
}

// A cost object that is not a number stops with the conversion error before the package
// is called; the receivable account goes as the text typed.
TEST_F(FretesCTRC, ANonNumericCostObjectStopsWithTheConversionErrorBeforeThePackageIsCalled)
{
    Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("P")}})});
    Seleciona({1});
    // The dialog is bypassed: the form's own fields, from which the generation takes the title
    // codes, are set directly. The case is affiliated with titles mode on, so both sides are
    // generated.
    f->objeto_custo = QStringLiteral("12A");
    EXPECT_THROW(f->GeraNotaFrete(true, CasoTitulo{true, true, false}), EConvertError);
    EXPECT_EQ(db->Count(QStringLiteral("gera_nota")), 0);
    // The bill must not be turned to printed either when the conversion fails, so the error has to
    // come before both statements.
    EXPECT_EQ(db->Count(QStringLiteral("SET situacao = 'I'")), 0);
    f->objeto_custo = QStringLiteral("12");
    // With its two dots this account cannot be read as a number, so any conversion on the way to
    // the package would make the call fail.
    f->empenho_receber = QStringLiteral("3.1.02");
    db->OnContaining(QStringLiteral("gera_nota")).Affects(0);
    f->GeraNotaFrete(false, CasoTitulo{true, true, false});
    ASSERT_EQ(db->Count(QStringLiteral("gera_nota")), 1);
    EXPECT_EQ(db->FindLast(QStringLiteral("gera_nota"))->Param(QStringLiteral("empenho_receber")), Variant(QStringLiteral("3.1.02")));
}

TEST_F(FretesCTRC, ANotConfiguredFreightSupplierStopsTheGeneration)
{
    // The null last argument is the missing supplier. It replaces the 55 that SetUp scripted and
    // is read when Lista opens the parameters.
    Parametros(0, 0, 0, Variant());
    Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("P")}})});
    Seleciona({1});
    dialogs.ExpectContaining(QStringLiteral("Fornecedor Nota/Título não Configurado!"));
    // The case is affiliated outside titles mode, which generates the payable side. The message is
    // followed by EAbort, and no package call may be logged.
    EXPECT_THROW(f->GeraNotaFrete(true, CasoTitulo{true, false, false}), EAbort);
    EXPECT_EQ(db->Count(QStringLiteral("gera_nota")), 0);
}

TEST_F(FretesCTRC, ABillWithoutCarriedInvoicesIsNotReleasedForEmission)
{
    Parametros(1, 2);
    Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("P")}})});
    // The count query does return a row, with 0 in it; the refusal comes from the quantity and not
    // from an empty result.
    db->OnDataSet(QStringLiteral("Q_NotasTransportadas")).Returns({Col("QUANTIDADE", ftFloat)}, {{0.0}});
    db->OnDataSet(QStringLiteral("Q_Verifica_Coligada")).ReturnsNothing({Col("ID_FRETE_CTRC", ftFloat)});
    db->OnDataSet(QStringLiteral("Q_Terceiros")).ReturnsNothing({Col("ID_FRETE_CTRC", ftFloat)});
    // Titles mode 1 makes this a case that generates titles, yet the one dialog expected is the
    // refusal, and no title dialog is scripted. The invoice check therefore has to come before the
    // titles are asked for.
    db->OnContaining(QStringLiteral("gerar_titulo_frete_ctrc FROM NORVA.CONFIG_NORVA")).Returns({Col("GERAR_TITULO_FRETE_CTRC", ftFloat)}, {{1.0}});
    dialogs.Expect(QStringLiteral("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!"));
    EXPECT_THROW(f->b_LiberaEmissao->Click(), EAbort);
    EXPECT_EQ(db->Count(QStringLiteral("SET liberado")), 0);
}

// ---------------------------------------------------------------- the detail editor

namespace {
// The editor has no bill data of its own here: it works on the current record of the browser's
// Q_Fretes. That is why the fixture lists one pending bill first and the tests read their results
// from the browser's dataset.
class DetalheFrete : public FretesCTRC {
protected:
    void SetUp() override
    {
        FretesCTRC::SetUp();
        Lista({Frete({{"ID_FRETE_CTRC", 1.0}, {"SITUACAO", QStringLiteral("P")}})});
        // The editor is created with the browser as its owner, so the fixture keeps a plain
        // pointer and does not delete it.
        d = new TF_Fretes_CTRC_Detalhe(f.get());
        F_Fretes_CTRC_Detalhe = d;
    }
    // Q_Fretes must already be in edit state, so the tests call Edit first. The values are written
    // in the order given.
    void Preenche(std::initializer_list<std::pair<const char*, Variant>> valores)
    {
        for (const auto& [nome, valor] : valores) f->Q_Fretes.FieldValues(QString::fromUtf8(nome), valor);
    }
    TF_Fretes_CTRC_Detalhe* d = nullptr;
};
} // namespace

TEST_F(DetalheFrete, FreightValueFromThePriceTableAndTotalsWithOrWithoutTheIcms)
{
    for (double tomador : {0.0, 1.0}) {
        SCOPED_TRACE(tomador);
        Parametros(0, 0, tomador);
        f->AbreParametros();
        f->Q_Fretes.Edit();
        Preenche({{"ID_PRECO_FRETE", 5.0}, {"PESO_FRETE", 12345.0}, {"VALOR_PEDAGIO", 30.0}, {"VALOR_ICMS", 100.0}});
        db->OnDataSet(QStringLiteral("Q_PrecoFrete"))
            .Returns({Col("VALOR_FRETE", ftFloat), Col("VALOR_PEDAGIO", ftFloat), Col("COMPLEMENTO_CIDADE", ftString, 60), Col("TIPO_FRETE", ftFloat)},
                     {{87.5, 45.0, QStringLiteral("CAMPO GRANDE"), 2.0}});
        // InicForm false means the opening of the bill is over, so the toll now depends on whether
        // the price entry changes between Enter and Exit.
        d->InicForm = false;
        // Enter notes the current entry, 5. Exit finds the same entry, looks up its price, and
        // keeps the typed toll of 30 instead of the table's 45.
        d->PrecoFreteEnter();
        d->PrecoFreteExit();
        EXPECT_DOUBLE_EQ(f->Q_Fretes.FieldByName(QStringLiteral("VALOR_SUBTOTAL")).AsFloat(), 1080.19);
        EXPECT_DOUBLE_EQ(f->Q_Fretes.FieldByName(QStringLiteral("TIPO_PRECO")).AsFloat(), 2); // "Farinha"
        // Choosing the entry again keeps the toll; another entry takes the table's.
        EXPECT_DOUBLE_EQ(f->Q_Fretes.FieldByName(QStringLiteral("VALOR_PEDAGIO")).AsFloat(), 30);
        // The base is 1080.19 + 30 = 1110.19. The total adds the 100 of ICMS when the payer pays
        // it, giving 1210.19, and otherwise equals the base.
        EXPECT_DOUBLE_EQ(f->Q_Fretes.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat(), 1110.19);
        EXPECT_DOUBLE_EQ(f->Q_Fretes.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), tomador != 0 ? 1210.19 : 1110.19);
        // Entry 6 differs from the one noted on Enter. The scripted price row is the same as
        // before, so the toll of 45 can come only from the change of entry.
        f->Q_Fretes.FieldValues(QStringLiteral("ID_PRECO_FRETE"), Variant(6.0));
        d->PrecoFreteExit();
        EXPECT_DOUBLE_EQ(f->Q_Fretes.FieldByName(QStringLiteral("VALOR_PEDAGIO")).AsFloat(), 45);
        // Drops the edits, so the second round starts from the record as it was listed.
        f->Q_Fretes.Cancel();
    }
}

TEST_F(DetalheFrete, OpeningAnExistingBillKeepsItsToll)
{
    f->Q_Fretes.Edit();
    Preenche({{"ID_PRECO_FRETE", 5.0}, {"PESO_FRETE", 1000.0}, {"VALOR_PEDAGIO", 30.0}});
    db->OnDataSet(QStringLiteral("Q_PrecoFrete"))
        .Returns({Col("VALOR_FRETE", ftFloat), Col("VALOR_PEDAGIO", ftFloat), Col("COMPLEMENTO_CIDADE", ftString, 60), Col("TIPO_FRETE", ftFloat)},
                 {{1.125, 45.0, QStringLiteral("DOURADOS"), 3.0}});
    d->InicForm = true;
    d->v_old_id_preco_frete = 4; // as if another entry had been there: the opening still keeps the toll
    d->PrecoFreteExit();
    EXPECT_DOUBLE_EQ(f->Q_Fretes.FieldByName(QStringLiteral("VALOR_PEDAGIO")).AsFloat(), 30);
    // The price is applied even while opening: 1000 at 1.125 gives 1.125, which rounds to 1.12.
    // Only the toll is exempt.
    EXPECT_DOUBLE_EQ(f->Q_Fretes.FieldByName(QStringLiteral("VALOR_SUBTOTAL")).AsFloat(), 1.12);
    // Exit clears the flag itself, so the exemption covers one exit and the next change of entry
    // follows the normal rule.
    EXPECT_FALSE(d->InicForm);
    f->Q_Fretes.Cancel();
}

// The save checks in their order: with CT-e the CT-e's own checks come before the
// references every bill needs.
TEST_F(DetalheFrete, SaveChecksRunInTheirOrderWithTheCteBranch)
{
    struct Caso {
        double cte;
        std::vector<std::pair<const char*, Variant>> valores;
        const char* mensagem;
    };
    // Number and issue date satisfy the first two checks, so the cases built on them reach the
    // later ones.
    const std::vector<std::pair<const char*, Variant>> base = {{"NUMERO_CTRC", 10.0}, {"DATA_EMISSAO", EncodeDate(2026, 12, 16)}};
    auto com = [&](std::vector<std::pair<const char*, Variant>> mais) {
        auto v = base;
        v.insert(v.end(), mais.begin(), mais.end());
        return v;
    };
    // Each case fills what the earlier checks need and leaves the next one unmet. The third case
    // lacks the sender as well as the collection place, and with CT-e on the collection place is
    // reported. The same values with CT-e off report the sender. A receiver of 0 counts as not
    // given, just like a null.
    const Caso casos[] = {
        {0, {}, "É necessário Informar o número CTRC!"},
        {0, {{"NUMERO_CTRC", 10.0}}, "É necessário Informar a data de Emissão!"},
        {1, base, "É necessário Informar o Local de Coleta!"},
        {1, com({{"ID_CIDADE_COLETA", 1.0}}), "É necessário Informar o Valor da Fatura!"},
        {1, com({{"ID_CIDADE_COLETA", 1.0}, {"TOTAL_FATURA", 10.0}, {"ID_CIDADE_ENTREGA", 2.0}, {"ID_ENTIDADE_REMETENTE", 3.0},
                 {"ID_ENTIDADE_DESTINATARIO", 4.0}}),
         "É necessário Informar a Situação Tributária do ICMS!"},
        {0, base, "O campo Entidade do Remetente não foi informado!"},
        {0, com({{"ID_ENTIDADE_REMETENTE", 3.0}, {"ID_ENTIDADE_DESTINATARIO", 0.0}}), "O campo Entidade do Destinatário não foi informado!"},
        {0, com({{"ID_ENTIDADE_REMETENTE", 3.0}, {"ID_ENTIDADE_DESTINATARIO", 4.0}, {"ID_NATUREZA_CARGA", 9.0}, {"ID_CIDADE_COLETA", 1.0},
                 {"ID_CIDADE_ENTREGA", 2.0}}),
         "O campo CFOP não foi informado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Parametros(c.cte, 2);
        f->AbreParametros();
        f->Q_Fretes.Edit();
        // The fields are emptied before the case's values go in, because the first two cases
        // depend on a null number and a null date.
        for (const char* campo : {"NUMERO_CTRC", "DATA_EMISSAO", "DATA_RETORNO"}) f->Q_Fretes.FieldByName(QString::fromUtf8(campo)).Clear();
        for (const auto& [nome, valor] : c.valores) f->Q_Fretes.FieldValues(QString::fromUtf8(nome), valor);
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(d->ValidaGravacao(), EAbort);
        f->Q_Fretes.Cancel();
    }
}

TEST_F(DetalheFrete, ASavedBillIsCheckedAgainstItsNatureOfOperationAndTakesTheBrowsersCompany)
{
    f->Q_Fretes.Edit();
    // Every reference the earlier checks ask for is present, so the one thing left to fail is the
    // lookup of the nature of operation, scripted without a row.
    Preenche({{"NUMERO_CTRC", 10.0}, {"DATA_EMISSAO", EncodeDate(2026, 12, 16)}, {"ID_ENTIDADE_REMETENTE", 3.0}, {"ID_ENTIDADE_DESTINATARIO", 4.0},
              {"ID_NATUREZA_CARGA", 9.0}, {"ID_CIDADE_COLETA", 1.0}, {"ID_CIDADE_ENTREGA", 2.0}, {"CODIGO_NATUREZA_OPERACAO", 5352.0},
              {"OBSERVACAO", QStringLiteral("manter refrigerado")}});
    db->OnDataSet(QStringLiteral("Q_NaturezaOperacao")).ReturnsNothing({Col("CODIGO_NATUREZA_OPERACAO", ftFloat)});
    dialogs.Expect(QStringLiteral("Natureza de Operação inexistente !"));
    EXPECT_THROW(d->ValidaGravacao(), EAbort);
    // The check also prepares the record, and does so before the final lookup: although it aborts,
    // the observation is in capitals, the company is the 3 chosen in the browser, the bill is
    // flagged as altered and the empty return date has taken the issue date. The edit has to be
    // cancelled to undo this.
    EXPECT_EQ(f->Q_Fretes.FieldValues(QStringLiteral("OBSERVACAO")), Variant(QStringLiteral("MANTER REFRIGERADO")));
    EXPECT_EQ(f->Q_Fretes.FieldValues(QStringLiteral("CODIGO_EMPRESA")), Variant(3.0));
    EXPECT_EQ(f->Q_Fretes.FieldValues(QStringLiteral("ALTERADO")), Variant(1.0));
    EXPECT_EQ(f->Q_Fretes.FieldValues(QStringLiteral("DATA_RETORNO")).ToDateTime(), EncodeDate(2026, 12, 16));
    f->Q_Fretes.Cancel();
}

TEST_F(DetalheFrete, CarriedInvoicesOfOneBillShareOneSpecies)
{
    const std::vector<Col> colunas = {Col("ID_FRETE_CTRC_NOTA", ftFloat), Col("ID_FRETE_CTRC", ftFloat), Col("NOTA_FISCAL_PROPRIA", ftFloat),
                                      Col("MODELO_NF", ftString, 2), Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("SERIE", ftString, 5),
                                      Col("NUMERO_DOCUMENTO", ftFloat), Col("DATA_EMISSAO", ftDateTime), Col("CHAVE_ACESSO_NFE", ftString, 44),
                                      Col("BASE_CALCULO_ICMS", ftFloat), Col("VALOR_ICMS", ftFloat), Col("BASE_CALCULO_ICMS_ST", ftFloat),
                                      Col("VALOR_ICMS_ST", ftFloat), Col("VALOR_PRODUTOS", ftFloat), Col("VALOR_TOTAL_NF", ftFloat),
                                      Col("CODIGO_NATUREZA_OPERACAO", ftFloat)};
    db->OnDataSet(QStringLiteral("Q_FreteCTRCNota")).ReturnsNothing(colunas);
    db->SetSequence(QStringLiteral("NORVA_PEC.SQ_FRETE_CTRC_NOTA"), 40);
    d->AbreNotas();
    // A reference to the editor's own dataset, so Insert and Post below run the handlers that fill
    // the defaults and check the species.
    TQuery& n = d->Q_FreteCTRCNota;
    struct Caso {
        const char* guardada;
        const char* nova;
        bool aceita;
    };
    // guardada is the species already stored for the bill and nova the one being posted. A mix is
    // refused in both directions, an equal one is accepted, and a bill with nothing stored accepts
    // 1A although new invoices start as 55.
    const Caso casos[] = {{"1A", "55", false}, {"55", "1A", false}, {"55", "55", true}, {"1A", "1A", true}, {nullptr, "1A", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nova);
        if (c.guardada)
            db->OnDataSet(QStringLiteral("Q_EspecieNota"))
                .Returns({Col("MODELO_NF", ftString, 2), Col("MODELO_DESCRICAO", ftString, 20)},
                         {{QString::fromLatin1(c.guardada), QString::fromLatin1(c.guardada) == QLatin1String("55") ? QStringLiteral("NFe") : QStringLiteral("NF Modelo 1A")}});
        else
            db->OnDataSet(QStringLiteral("Q_EspecieNota")).ReturnsNothing({Col("MODELO_NF", ftString, 2), Col("MODELO_DESCRICAO", ftString, 20)});
        n.Insert();
        // Insert proposes model 55 and ties the invoice to the current bill, number 1. The case's
        // model is written over the proposal afterwards.
        EXPECT_EQ(n.FieldValues(QStringLiteral("MODELO_NF")), Variant(QStringLiteral("55")));
        EXPECT_EQ(n.FieldValues(QStringLiteral("ID_FRETE_CTRC")), Variant(1.0));
        n.FieldValues(QStringLiteral("MODELO_NF"), Variant(QString::fromLatin1(c.nova)));
        if (c.aceita) {
            n.Post();
            // Posting a 1A invoice also sets the own-invoice flag to 0, so whatever Insert put
            // there does not stay.
            if (QLatin1String(c.nova) == QLatin1String("1A")) EXPECT_EQ(n.FieldValues(QStringLiteral("NOTA_FISCAL_PROPRIA")), Variant(0.0));
            // Removes the posted row from the dataset, so each case starts from an empty list of
            // invoices.
            n.CancelUpdates();
        } else {
            dialogs.ExpectContaining(QStringLiteral("já existe(m) nota(s) cadastras com a espécie ") +
                                     (QLatin1String(c.guardada) == QLatin1String("55") ? QStringLiteral("NFe!") : QStringLiteral("NF Modelo 1A!")));
            EXPECT_THROW(n.Post(), EAbort);
            // The refused Post leaves the record in insert state, and it has to be cancelled
            // before the next Insert.
            n.Cancel();
        }
    }
}

TEST_F(DetalheFrete, ANonNumericOwnInvoiceNumberIsRefusedWithAMessage)
{
    d->Nota->ed_NumeroPropria->Text(QStringLiteral("12x"));
    dialogs.ExpectContaining(QStringLiteral("Número da nota fiscal inválido"));
    // The text is checked before it is used: the message and EAbort come first, and the count
    // below shows that no invoice query was sent.
    EXPECT_THROW(d->Nota->NumeroPropriaExit(), EAbort);
    EXPECT_EQ(db->Count(QStringLiteral("FROM NORVA_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO")), 0);
}

TEST_F(DetalheFrete, AnUnknownPlateStateIsRefused)
{
    f->Q_Fretes.Edit();
    f->Q_Fretes.FieldValues(QStringLiteral("UF_PLACA_V"), Variant(QStringLiteral("XX")));
    // The parameter is named "1" after its position in the statement. The answers for XX and MS
    // hang on its value, so the second script leaves the first one in place.
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.ESTADO")).WhenParam(QStringLiteral("1"), Variant(QStringLiteral("XX"))).ReturnsNothing({Col("NOME", ftString, 40)});
    dialogs.Expect(QStringLiteral("Unidade de Federação não localizada! Verifique se foi informada corretamente."));
    EXPECT_THROW(d->UFPlacaExit(), EAbort);
    f->Q_Fretes.FieldValues(QStringLiteral("UF_PLACA_V"), Variant(QStringLiteral("MS")));
    db->OnContaining(QStringLiteral("FROM NORVA_MAT.ESTADO")).WhenParam(QStringLiteral("1"), Variant(QStringLiteral("MS"))).Returns({Col("NOME", ftString, 40)}, {{QStringLiteral("MATO GROSSO DO SUL")}});
    EXPECT_NO_THROW(d->UFPlacaExit());
    f->Q_Fretes.Cancel();
}

// A new bill: its number by the company's numbering, its series and its defaults.
TEST_F(FretesCTRC, ANewBillIsNumberedByTheCompanysNumberingAndStartsAsSeboPaid)
{
    struct Caso {
        double cte, ambiente;
        Variant numeroConsulta; // Null: the query returns no row
        double numero;
        const char* serie;
    };
    // The series "7" comes from the company's parameters and is used only when CT-e is on in
    // environment 1. The last row has CT-e on in environment 2 and gets "U" like the others. A
    // missing row and a number of 0 both end as 1.
    const Caso casos[] = {
        {0, 1, Variant(), 1, "U"},       // neither branch: number 1
        {0, 2, Variant(42.0), 42, "U"},  // highest of the bills counted plus one
        {1, 1, Variant(900.0), 900, "7"}, // the CT-e numbering and the CT-e series
        {1, 2, Variant(0.0), 1, "U"},    // a zero number becomes 1
    };
    // The list starts empty, so the count of 0 at the end of each case shows that the cancelled
    // bill left nothing behind.
    Lista({});
    db->OnDataSet(QStringLiteral("Q_FreteCTRCNota")).ReturnsNothing({Col("ID_FRETE_CTRC_NOTA", ftFloat), Col("ID_FRETE_CTRC", ftFloat)});
    db->OnDataSet(QStringLiteral("Q_CategoriaFrete")).ReturnsNothing({Col("SERIE", ftString, 5), Col("REGISTRO_70", ftFloat)});
    db->SetSequence(QStringLiteral("NORVA_PEC.SQ_FRETE_CTRC"), 500);
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("cte %1 ambiente %2").arg(c.cte).arg(c.ambiente).toStdString());
        Parametros(c.cte, c.ambiente);
        f->AbreParametros();
        db->OnDataSet(QStringLiteral("Q_NumeroCTRC")).Returns({Col("NUMERO_CTRC", ftFloat)}, c.numeroConsulta.IsNull() ? ScriptRows{} : ScriptRows{{c.numeroConsulta}});
        // The values are copied while the editor is open. Once it is cancelled the new record is
        // gone from Q_Fretes and could not be read any more.
        std::map<QString, Variant> visto;
        modal.On(QStringLiteral("TF_Fretes_CTRC_Detalhe"), [&](TForm&) {
            for (const char* campo : {"ID_FRETE_CTRC", "NUMERO_CTRC", "SERIE", "QUEMPAGA", "TIPO_PRECO", "NOTA_PROPRIA", "TIPO_VIAGEM", "SITUACAO_CTE", "LIBERADO",
                                      "VALOR_SUBTOTAL", "CODIGO_FRETE"})
                visto[QString::fromUtf8(campo)] = f->Q_Fretes.FieldValues(QString::fromUtf8(campo));
            return mrCancel;
        });
        // Cancelling the editor asks whether to save the changed data; answering No is what
        // discards the new bill.
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        f->B_Novo->Click();
        EXPECT_EQ(visto[QStringLiteral("NUMERO_CTRC")], Variant(c.numero));
        EXPECT_EQ(visto[QStringLiteral("SERIE")].ToString(), QString::fromLatin1(c.serie));
        EXPECT_EQ(visto[QStringLiteral("QUEMPAGA")].ToDouble(), 0);  // "Pago"
        EXPECT_EQ(visto[QStringLiteral("TIPO_PRECO")].ToDouble(), 3); // "Sebo"
        EXPECT_EQ(visto[QStringLiteral("NOTA_PROPRIA")].ToDouble(), 1);
        EXPECT_EQ(visto[QStringLiteral("TIPO_VIAGEM")].ToString(), "I");
        EXPECT_EQ(visto[QStringLiteral("SITUACAO_CTE")].ToString(), "D");
        EXPECT_EQ(visto[QStringLiteral("LIBERADO")].ToDouble(), 0);
        EXPECT_EQ(visto[QStringLiteral("VALOR_SUBTOTAL")].ToDouble(), 0);
        // The cases draw from one sequence started at 500, so the check is a lower bound and not
        // an exact number.
        EXPECT_GE(visto[QStringLiteral("ID_FRETE_CTRC")].ToDouble(), 500); // from the sequence
        const ExecutedStatement* n = db->FindLast(QStringLiteral("GERAR_NUMERO_CTE"));
        ASSERT_NE(n, nullptr);
        // The numbering statement gets the company's environment and the company itself, so the
        // same statement serves the four cases.
        EXPECT_EQ(n->Param(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE")), Variant(c.ambiente));
        EXPECT_EQ(n->Param(QStringLiteral("CODIGO_EMPRESA")), Variant(3.0));
        EXPECT_EQ(f->Q_Fretes.RecordCount(), 0) << "the cancelled new bill is not kept";
    }
}

// The CFOP follows the states of sender and receiver, only when the cargo nature changed.
TEST_F(DetalheFrete, TheCfopIsDerivedOnlyWhenTheCargoNatureChanged)
{
    struct Caso {
        const char* origem;
        const char* destino;
        double quemPaga;
        const char* mensagem; // nullptr: derived
    };
    // The checks run in the order sender's state, receiver's state, payer. A dash counts as no
    // sender state, and a payer code of 5 is refused while 1 is accepted. The last row passes them
    // all and takes the CFOP from the query.
    const Caso casos[] = {{"", "SP", 0, "U.F. do Remetente inexistente ou não Informado!"},
                          {"-", "SP", 0, "U.F. do Remetente inexistente ou não Informado!"},
                          {"MS", "", 0, "U.F. do Destinatário inexistente ou não Informado!"},
                          {"MS", "SP", 5, "Tipo de Frete(Pago/A Pagar) não Informado!"},
                          {"MS", "SP", 1, nullptr}};
    db->OnContaining(QStringLiteral("FROM NORVA_PEC.NATUREZA_CARGA")).Returns({Col("DESCRICAO", ftString, 60)}, {{QStringLiteral("BOVINOS")}});
    db->OnDataSet(QStringLiteral("Q_NaturezaOperacaoFrete")).Returns({Col("CODIGO_NATUREZA_OPERACAO", ftFloat)}, {{6352.0}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "derived");
        f->Q_Fretes.Edit();
        // The bill will carry nature 9, so a remembered 8 makes the exit see a change and derive
        // the CFOP.
        d->v_old_natureza_carga = 8;
        // The sender's state is read from this label, while the receiver's comes from the field
        // UF_DESTINATARIO of the record, so the two are set in different ways.
        d->l_UFRemetente->Caption(QString::fromUtf8(c.origem));
        Preenche({{"ID_NATUREZA_CARGA", 9.0}, {"UF_DESTINATARIO", Variant(QString::fromUtf8(c.destino))}, {"QUEMPAGA", c.quemPaga},
                  {"CODIGO_NATUREZA_OPERACAO", Variant(QStringLiteral("5352"))}});
        if (c.mensagem) {
            dialogs.Expect(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(d->NaturezaCargaExit(), EAbort);
            // A refused derivation must leave the CFOP already on the bill as it was.
            EXPECT_EQ(f->Q_Fretes.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), "5352");
        } else {
            d->NaturezaCargaExit();
            EXPECT_EQ(f->Q_Fretes.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsFloat(), 6352);
            EXPECT_EQ(d->l_NaturezaCarga->Caption(), "BOVINOS");
        }
        f->Q_Fretes.Cancel();
    }
    // The nature the bill opened with: the CFOP stays.
    f->Q_Fretes.Edit();
    // The remembered nature now equals the bill's, so the exit has nothing to derive.
    d->v_old_natureza_carga = 9;
    Preenche({{"ID_NATUREZA_CARGA", 9.0}, {"CODIGO_NATUREZA_OPERACAO", Variant(QStringLiteral("5352"))}});
    // The successful case above already ran this query, so the check compares with the count so
    // far and not with zero.
    const int antes = db->Count(QStringLiteral("NATUREZA_OPERACAO_FRETE"));
    d->NaturezaCargaExit();
    EXPECT_EQ(db->Count(QStringLiteral("NATUREZA_OPERACAO_FRETE")), antes);
    EXPECT_EQ(f->Q_Fretes.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), "5352");
    f->Q_Fretes.Cancel();
}
