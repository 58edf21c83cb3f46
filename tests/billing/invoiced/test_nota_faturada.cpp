// The billed-invoice screen on the scripted database: the row rules as one table, the
// insert guard and the packer defaults, the refusals before a post, undoing a billing,
// releasing printed invoices and the remarks of the selected invoices.
#include "tests/billing/EntradaNotaScript.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "shipping/U_Gera_Nota_Saida.h"
#include "billing/invoiced/U_Nota_Faturada_Volumes.h"
#include "billing/entry/U_Faturamento_Nota_Saida.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_GerarFrete.h"
#include "billing/invoiced/U_Nota_Faturada_CTRC.h"
#include "tests/support/Paths.h"
#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/billing/FaturamentoScript.h"
#include <QtGui/QImage>
#include <QtCore/QDir>
#include "support/SalvaTela.h"

namespace {

// ---------------------------------------------------------------- row rules as a table

struct CasoRegra {
    // The name goes only to SCOPED_TRACE, so a failing expectation reports which table row it
    // belongs to. The seven flags below the input are filled by position in aggregate
    // initialisation and share one type, so reordering them would change what each row expects
    // without any compile error.
    const char* nome;
    TEntradaRegrasLinha e;
    // expected
    bool cancelar, modifica, exclui, imprimeNota, adiciona, desfazer, alterarObs;
};

// Builds the baseline row the table varies: the user may cancel, and the invoice carries the
// highest number. Branch, situation and the right to change are arguments because nearly all cases
// depend on them; anything rarer is set through Com.
TEntradaRegrasLinha Linha(const char* sit, const char* ramo, int alterar = 1)
{
    TEntradaRegrasLinha e;
    e.situacao = QString::fromUtf8(sit);
    // A situation letter outside these four makes at() throw std::out_of_range, so a mistyped case
    // fails loudly instead of testing the rules with an empty description.
    static const std::map<QString, QString> descr = {{"G", "Gerada"}, {"I", "Impressa"}, {"C", "Cancelada"}, {"R", "Denegada"}};
    e.descricaoSituacao = descr.at(e.situacao);
    e.ramo = QString::fromUtf8(ramo);
    e.alterarNotaSaida = alterar;
    // Number and highest number are equal, which makes the row the last invoice. The case "not the
    // highest number" lowers this one to 9, and 9 against 10 is what turns undo off there.
    e.notaSaida = 10;
    e.maiorNota = 10;
    e.permiteCancelar = true;
    return e;
}

// Takes the row by value, lets f change that copy and returns it, so a table entry can be written
// as one expression. The generic lambdas receive it by reference; a lambda taking its parameter by
// value would leave the row unchanged.
template <class F>
TEntradaRegrasLinha Com(TEntradaRegrasLinha e, F f)
{
    f(e);
    return e;
}

} // namespace

TEST(NotaFaturadaRegras, SituationBranchAndFlagsGiveTheButtons)
{
    // Each row is best read against the first one. With the right to change set to 0, for
    // instance, modifica, exclui and adiciona go off while printing, undo and remarks stay on.
    // With a cancelled invoice on the order only exclui goes off. A new rule needs a row that
    // differs from its neighbour in that one input.
    const CasoRegra casos[] = {
        //                                                         canc  mod   excl  impr  adic  desf  obs
        {"generated, may change", Linha("G", "OUTR"), false, true, true, true, true, true, true},
        {"generated, may not change", Linha("G", "OUTR", 0), false, false, false, true, false, true, true},
        {"generated, order has a cancelled invoice", Com(Linha("G", "OUTR"), [](auto& e) { e.pedidoComCanceladas = true; }),
         false, true, false, true, true, true, true},
        {"generated, not the highest number", Com(Linha("G", "OUTR"), [](auto& e) { e.notaSaida = 9; }),
         false, true, true, true, true, false, true},
        {"printed, without form control", Linha("I", "OUTR"), true, false, false, true, true, false, false},
        {"printed, form control reprints nothing", Com(Linha("I", "OUTR"), [](auto& e) { e.controlaFormulario = 1; }),
         true, false, false, false, true, false, false},
        {"printed, user may not cancel", Com(Linha("I", "OUTR"), [](auto& e) { e.permiteCancelar = false; }),
         false, false, false, true, true, false, false},
        {"cancelled", Linha("C", "OUTR"), false, false, false, false, true, true, false},
        {"denied", Linha("R", "OUTR"), false, false, false, false, true, true, false},
        {"packer, distributed load list adds nothing", Com(Linha("G", "FRIG"), [](auto& e) { e.distribuido = true; }),
         false, true, true, true, false, true, true},
        {"packer distribution without distributed lots adds again",
         Com(Linha("G", "SOAP"), [](auto& e) { e.distribuido = true; e.marchantOuDistribuicao = true; e.distribuidos = 0; }),
         false, true, true, true, true, true, true},
        {"other branch ignores the distribution flag", Com(Linha("G", "AGRI"), [](auto& e) { e.distribuido = true; }),
         false, true, true, true, true, true, true},
        {"empty query prints nothing", Com(Linha("G", "OUTR"), [](auto& e) { e.vazio = true; }),
         false, true, true, false, true, true, true},
    };
    for (const CasoRegra& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rules take a plain struct and return one, so this test needs neither a form nor a
        // scripted database. The same rules are exercised through the real screen by the fixture
        // tests further down.
        const TSaidaRegrasLinha s = RegrasLinhaNotaFaturada(c.e);
        EXPECT_EQ(s.cancelar, c.cancelar);
        EXPECT_EQ(s.modifica, c.modifica);
        EXPECT_EQ(s.exclui, c.exclui);
        EXPECT_EQ(s.imprimeNota, c.imprimeNota);
        EXPECT_EQ(s.adiciona, c.adiciona);
        EXPECT_EQ(s.desfazer, c.desfazer);
        EXPECT_EQ(s.alterarObs, c.alterarObs);
    }
}

TEST(NotaFaturadaRegras, BranchOnlyRulesTouchTheirOwnButtons)
{
    // "Liberar Notas" is decided only for packers, and then only on printed invoices.
    EXPECT_FALSE(RegrasLinhaNotaFaturada(Linha("I", "OUTR")).liberarNotasDefinido);
    // Two flags work together here: liberarNotasDefinido says whether the rules decide the button
    // at all, and liberarNotas holds the decision. Outside the packer branch the first is false,
    // so a caller has to look at it before using the second.
    EXPECT_TRUE(RegrasLinhaNotaFaturada(Linha("I", "FRIG")).liberarNotas);
    EXPECT_FALSE(RegrasLinhaNotaFaturada(Linha("G", "FRIG")).liberarNotas);
    // The duplicata button follows the row only outside the packer branches.
    auto dup = [](const char* ramo, const char* duplicata, bool antes) {
        // The situation is fixed at generated, so the result depends just on the branch, the
        // duplicata flag and the state the button had before.
        auto e = Linha("G", ramo);
        e.duplicata = QString::fromUtf8(duplicata);
        e.imprimeDuplicataAntes = antes;
        return RegrasLinhaNotaFaturada(e).imprimeDuplicata;
    };
    // The three calls separate following from keeping. OUTR with "Sim" turns on a button that was
    // off, OUTR with "Não" turns off one that was on, and FRIG with "Não" leaves an enabled button
    // enabled because the previous state is passed through.
    EXPECT_TRUE(dup("OUTR", "Sim", false));
    EXPECT_FALSE(dup("OUTR", "Não", true));
    EXPECT_TRUE(dup("FRIG", "Não", true));
    // The freight-bill caption and its state.
    auto frete = Com(Linha("G", "TRAN"), [](auto& e) { e.freteVisivel = true; e.semCTRC = true; });
    EXPECT_EQ(RegrasLinhaNotaFaturada(frete).freteCaption, "Gerar CTRC");
    // The same struct is changed step by step from here on, so the order of these lines matters:
    // the bill exists first, then the situation becomes cancelled, and the caption check and the
    // two enabled checks each see one difference.
    frete.semCTRC = false;
    EXPECT_EQ(RegrasLinhaNotaFaturada(frete).freteCaption, "CTRC");
    EXPECT_TRUE(RegrasLinhaNotaFaturada(frete).freteHabilitado);
    frete.situacao = "C";
    EXPECT_FALSE(RegrasLinhaNotaFaturada(frete).freteHabilitado);
    // Prescriptions: agricultural branch, not cancelled, not a return order.
    auto agri = Linha("I", "AGRI");
    EXPECT_TRUE(RegrasLinhaNotaFaturada(agri).receituarioVisivel);
    // The vertical position depends on adicionaVisivel: 31 while it is false and 120 once it is
    // true. Both numbers are part of the rules' output, so moving the buttons on the form means
    // changing them here too.
    EXPECT_EQ(RegrasLinhaNotaFaturada(agri).receituarioTop, 31);
    agri.adicionaVisivel = true;
    EXPECT_EQ(RegrasLinhaNotaFaturada(agri).receituarioTop, 120);
    // Branch and situation are still the ones that showed the button three checks earlier, so the
    // order's operation alone is what hides it.
    agri.operacaoPedido = "R";
    EXPECT_FALSE(RegrasLinhaNotaFaturada(agri).receituarioVisivel);
    EXPECT_FALSE(RegrasLinhaNotaFaturada(Linha("I", "OUTR")).receituarioVisivel);
    // The grid is editable for the seal only on invoices not yet printed.
    auto selo = Com(Linha("G", "OUTR"), [](auto& e) { e.utilizaSeloFiscal = 1; });
    EXPECT_TRUE(RegrasLinhaNotaFaturada(selo).gradeEditavel);
    // Seal use stays switched on; changing the situation alone closes the grid again.
    selo.situacao = "I";
    EXPECT_FALSE(RegrasLinhaNotaFaturada(selo).gradeEditavel);
}

TEST(NotaFaturadaTextos, RetRecRetZeroAndRetSpacePadAndCut)
{
    // A plain function pointer can hold the three helpers because they are static members with the
    // same signature, which lets one loop cover them all. RetRec and RetZero pad on the left and
    // leave longer text whole, while RetSpace pads on the right and cuts, so "ABCDE" at width 4
    // becomes "ABCD" and any text at width 0 becomes empty.
    struct Caso { QString (*f)(const QString&, int); const char* texto; int largura; const char* esperado; };
    const Caso casos[] = {
        {&TF_Nota_Faturada::RetRec, "123", 7, "    123"},
        {&TF_Nota_Faturada::RetRec, "ABCDEFGH", 7, "ABCDEFGH"}, // longer: unchanged
        {&TF_Nota_Faturada::RetRec, "", 3, "   "},
        {&TF_Nota_Faturada::RetZero, "45", 5, "00045"},
        {&TF_Nota_Faturada::RetZero, "123456", 5, "123456"},
        {&TF_Nota_Faturada::RetSpace, "AB", 4, "AB  "},
        {&TF_Nota_Faturada::RetSpace, "ABCDE", 4, "ABCD"},
        {&TF_Nota_Faturada::RetSpace, "AB", 0, ""},
    };
    // The text and the width are streamed into the message because the table has no name field;
    // without them a failure could not be traced to its row.
    for (const Caso& c : casos) EXPECT_EQ(c.f(QString::fromUtf8(c.texto), c.largura), QString::fromUtf8(c.esperado)) << c.texto << " " << c.largura;
}

// ---------------------------------------------------------------- the screen

namespace {

// The order of these 30 columns is a contract with Nota, which supplies 30 values by position. A
// column inserted in the middle shifts every later value, and tests that address a cell by index,
// such as index 7 for CODIGO_EMPRESA, would change the wrong one.
const std::vector<Col>& ColunasNotaFaturada()
{
    static const std::vector<Col> c = {
        Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("NOTA_SAIDA", ftFloat), Col("SERIE", ftString, 3),
        Col("SITUACAO", ftString, 1), Col("DESCRICAO_SITUACAO", ftString, 10), Col("SEQUENCIAL_PEDIDO", ftFloat),
        Col("NUMERO_PEDIDO", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("SEQUENCIAL_ROMANEIO", ftFloat),
        Col("VALOR_TOTAL", ftFloat), Col("LINHA", ftFloat), Col("MAIOR_NOTA", ftFloat),
        Col("ALTERAR_NOTA_SAIDA", ftFloat), Col("OBSERVACOES_CORPO", ftString, 400), Col("SELO_FISCAL", ftString, 20),
        Col("SELO_FISCAL_NUMERO", ftString, 10), Col("BOLETO", ftString, 3), Col("DUPLICATA", ftString, 3),
        Col("TIPO_FRETE", ftString, 1), Col("ESPECIE", ftString, 5), Col("FRETE", ftFloat), Col("DATA_EMISSAO", ftDateTime),
        Col("DATA_SAIDA", ftDateTime), Col("ALIQUOTA_FRETE", ftFloat), Col("SEQUENCIAL_TRANSPORTADORA", ftFloat),
        Col("ESPECIE_VOLUMES", ftString, 30), Col("OPERACAO_PEDIDO", ftString, 1), Col("RAZAO_SOCIAL", ftString, 60),
        Col("QUANTIDADE_VOLUMES", ftFloat), Col("SEQUENCIAL_CONDICAO_PAGAMENTO", ftFloat)};
    return c;
}

// One invoice row: key, number, situation, remarks.
std::vector<Variant> Nota(double seq, double numero, const char* sit, const Variant& obs = Variant())
{
    static const std::map<QString, QString> descr = {{"G", "Gerada"}, {"I", "Impressa"}, {"C", "Cancelada"}, {"R", "Denegada"}};
    const QString s = QString::fromUtf8(sit);
    // The order key is ten times the invoice key and the order number equals it, so invoice 2 has
    // order key 20 and order number 2, and a check can tell which of the three was bound.
    // MAIOR_NOTA is 124 in each row, so of the usual two invoices 124 is the highest number and
    // 123 is not.
    return {seq, numero, QStringLiteral("1"), s, descr.at(s), seq * 10, seq, 2.0, 500.0, 100.0, 2.0, 124.0, 1.0, obs,
            Variant(), Variant(), QStringLiteral("Não"), QStringLiteral("Não"), QStringLiteral("C"), QStringLiteral("NF"),
            0.0, Variant(), Variant(), 0.0, Variant(), Variant(), QStringLiteral("V"), QStringLiteral("CLIENTE ") + s, 1.0, Variant()};
}

// Fixture for the screen as the billing form creates it. A test scripts what it needs, calls Abre
// to read the rows and then works on n. Rules added later for the same fragment or dataset take
// the place of earlier ones, which is how tests change an answer halfway.
class NotaFaturada : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        // The load list has to be scripted before the billing form is created and shown, because
        // the invoice screen takes its company from that form's load list.
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 500.0}, {"CODIGO_EMPRESA", 2.0}, {"TIPO_ROMANEIO", "F"}}});
        f = &s.CriaEMostra();
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null screen pointer.
        ASSERT_NE(F_Nota_Faturada, nullptr);
        n = F_Nota_Faturada;
        db->OnDataSet(QStringLiteral("Q_Total")).Returns({Col("VALOR_TOTAL", ftFloat)}, {{200.0}});
        db->OnDataSet(QStringLiteral("Q_VerificaBExcluir")).ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)});
        // The default pair covers both sides of the row rules: the first invoice is printed and
        // the second is generated with the highest number. Tests use First and Last to move
        // between a row that refuses changes and one that allows them.
        Notas({Nota(1, 123, "I"), Nota(2, 124, "G")});
    }
    // Replaces the rows the invoice query will return; the open dataset does not change by itself,
    // so a test calls this before Abre.
    void Notas(ScriptRows rows) { db->OnDataSet(QStringLiteral("Q_Nota_Fiscal")).Returns(ColunasNotaFaturada(), std::move(rows)); }
    // Uses the load list key that the scripted load list and the rows of Nota carry, so the later
    // checks on a bound romaneio parameter all compare with 500.
    void Abre() { n->Ativa_Query(500); }
    // The show reads the company's e-invoice state, the rights and the load list's facts.
    void RoteiroDaAbertura()
    {
        // Zero in the three columns denies nothing, so the buttons seen after the show reflect the
        // row rules rather than missing rights.
        db->OnContaining(QStringLiteral("NO_INSERT")).Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{0.0, 0.0, 0.0}});
        db->OnContaining(QStringLiteral("FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :1")).ReturnsNothing({"VALOR"});
        db->OnContaining(QStringLiteral("FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = :1")).Returns({"CANCELAR_PEDIDO"}, {{1.0}});
        // No row means that the load list's carrier is not a company of the group, which keeps the
        // freight button hidden. A freight test calls this script first and then scripts the same
        // fragment again with a row; in the reverse order its row would be lost.
        db->OnContaining(QStringLiteral("T.CGC IN (SELECT E.CGC")).ReturnsNothing({"CODIGO_EMPRESA", "SEQUENCIAL_ROMANEIO"});
        for (const char* q : {"Q_VerificaMarchant", "Q_VerificaDistribuicao"})
            db->OnDataSet(QString::fromUtf8(q)).Returns({Col("QUANTIDADE", ftFloat)}, {{0.0}});
        db->OnDataSet(QStringLiteral("Q_Peso_Romaneio")).Returns({Col("PESO", ftFloat)}, {{1530.5}});
    }
    // Borrowed from the global form pointer at each SetUp; the fixture does not delete it.
    TF_Nota_Faturada* n = nullptr;
};

// A picture of a screen with its rows, for a person to look at.
void SalvaTelaNotaFaturada(TForm& tela, const QString& nome)
{
    const QImage img = tela.Widget()->grab().toImage();
    // ASSERT macros return from the function they stand in, so this helper must return void, and a
    // null picture ends only the helper while the calling test goes on.
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(SalvaTela(img, nome));
}

} // namespace

TEST_F(NotaFaturada, ActivatingReadsTheLoadListsInvoicesAndKeepsTheCurrentOne)
{
    Abre();
    ASSERT_EQ(n->Q_Nota_Fiscal.RecordCount(), 2);
    EXPECT_EQ(db->FindLast(QStringLiteral("FROM NORVA_MAT.NOTA_SAIDA NS"))->Param(QStringLiteral("romaneio")), Variant(500.0));
    // The cursor is moved off the first row before reading again. A fresh read alone would start
    // at invoice 123, so finding 124 afterwards shows that Ativa_Query went back to the row it had
    // been on.
    n->Q_Nota_Fiscal.Last();
    n->Ativa_Query(500);
    EXPECT_EQ(n->Q_Nota_Fiscal.FieldValues(QStringLiteral("NOTA_SAIDA")), Variant(124.0));
    EXPECT_EQ(db->FindLast(QStringLiteral("NVL(SUM(NS.VALOR_TOTAL), 0)"))->Param(QStringLiteral("romaneio")), Variant(500.0));
    // Row 2 is generated, the highest number, changeable: undo and change are offered.
    EXPECT_TRUE(n->B_Desfazer->Enabled());
    EXPECT_TRUE(n->b_modifica->Enabled());
    // Moving the cursor is enough to run the row rules again; nothing is reopened between the two
    // pairs of button checks.
    n->Q_Nota_Fiscal.First();
    EXPECT_FALSE(n->B_Desfazer->Enabled()); // printed
    EXPECT_FALSE(n->b_modifica->Enabled());

    RoteiroDaAbertura();
    n->Show();
    // Lets the events queued by the show run before captions and visibility are read.
    Application->ProcessMessages();
    EXPECT_EQ(n->Caption(), "Notas Faturadas  -  Romaneio: 500");
    EXPECT_EQ(n->Label3->Caption(), "2");
    // The amount comes from the scripted Q_Total of 200.0, formatted with a decimal comma and two
    // places; it is not added up from the rows on the screen.
    EXPECT_EQ(n->Label4->Caption(), "200,00");
    EXPECT_TRUE(n->b_volumes->Visible()); // company 2 is of branch OUTR
    EXPECT_FALSE(n->b_Exportacao_Frete->Visible());
    EXPECT_FALSE(n->SpeedButton1->Visible());
    n->DBGrid1->SelectedRows.CurrentRowSelected(true);
    // Indexes are row first, then column, both from zero, so this reads the second invoice.
    EXPECT_EQ(n->DBGrid1->CellText(1, 2), "124");
    SalvaTelaNotaFaturada(*n, QStringLiteral("nota_faturada.png"));
    n->Close();
}

// The seal columns are light yellow and the dates light cyan; the order number is
// right-aligned and the boleto and duplicata flags centred.
TEST_F(NotaFaturada, TheGridMarksTheSealAndDateColumnsAndAlignsTheFlags)
{
    struct Caso { int coluna; TColor cor; TAlignment alinhamento; };
    // Column 0 is the order number, 8 and 9 are the boleto and duplicata flags, 10 to 12 the seal
    // columns and 13 and 14 the dates. Column 7 is included as an ordinary one with the default
    // look. Inserting a grid column shifts these indexes.
    const Caso casos[] = {{0, clWindow, taRightJustify}, {7, clWindow, taLeftJustify}, {8, clWindow, taCenter},
                          {9, clWindow, taCenter},        {10, TColor(11599871), taLeftJustify}, {11, TColor(11599871), taLeftJustify},
                          {12, TColor(11599871), taLeftJustify}, {13, TColor(16777183), taLeftJustify}, {14, TColor(16777183), taLeftJustify}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(n->DBGrid1->Columns[c.coluna]->Color, c.cor);
        EXPECT_EQ(n->DBGrid1->Columns[c.coluna]->Alignment, c.alinhamento);
    }
}

TEST_F(NotaFaturada, InsertWithoutAddAppendsNothing)
{
    Abre();
    // Nothing has set novo_registro, so the insert guard raises EAbort, the exception that ends an
    // action without a message of its own. The two checks below show that no half-made row is
    // left: the count is still 2 and the dataset is browsing.
    EXPECT_THROW(n->Q_Nota_Fiscal.Append(), EAbort);
    EXPECT_EQ(n->Q_Nota_Fiscal.RecordCount(), 2);
    EXPECT_EQ(n->Q_Nota_Fiscal.State(), dsBrowse);
}

TEST_F(NotaFaturada, APackerInvoiceAddedFromTheScreenTakesTheNextNumberOfItsSeries)
{
    s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 500.0}, {"CODIGO_EMPRESA", 1.0}}}); // company 1 is a packer
    // Scripting a new load list does not touch a dataset that is already open, so the query is
    // closed and opened to make the billing form see company 1.
    f->Q_Romaneio.Close();
    f->Q_Romaneio.Open();
    // The parameters still belong to the company of the SetUp. They are reopened for company 1
    // because the insert takes the invoice series from them.
    n->Q_Parametros.Close();
    n->Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(1);
    n->Q_Parametros.Open();
    // The series is read from the parameters instead of being written out, so the later check on
    // the bound value holds whatever series the fixture configures for company 1.
    const QString serie = TextoCampo(n->Q_Parametros, QStringLiteral("SERIE"));
    db->OnContaining(QStringLiteral("max(Nota_Saida) + 1 Nota_Saida")).Returns({Col("NOTA_SAIDA", ftFloat)}, {{125.0}});
    db->OnContaining(QStringLiteral("SELECT sequencial_transportadora FROM norva_ven.parametros"))
        .Returns({Col("SEQUENCIAL_TRANSPORTADORA", ftFloat)}, {{77.0}});
    Abre();
    // Does by hand what the add button does around the entry window: the insert guard lets Append
    // through while this is 1.
    n->novo_registro = 1;
    n->Q_Nota_Fiscal.Append();
    TQuery& q = n->Q_Nota_Fiscal;
    EXPECT_EQ(q.FieldValues(QStringLiteral("NOTA_SAIDA")), Variant(125.0));
    // The test scripts no particular key, so it can only require that the new row received a
    // positive one.
    EXPECT_GT(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(), 0);
    EXPECT_EQ(q.FieldValues(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")), Variant(77.0));
    EXPECT_EQ(q.FieldValues(QStringLiteral("ESPECIE_VOLUMES")), Variant(QStringLiteral("CARNE BOVINA")));
    EXPECT_EQ(q.FieldValues(QStringLiteral("SITUACAO")), Variant(QStringLiteral("G")));
    EXPECT_EQ(q.FieldValues(QStringLiteral("SEQUENCIAL_ROMANEIO")), Variant(500.0));
    const ExecutedStatement* max = db->FindLast(QStringLiteral("max(Nota_Saida) + 1"));
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->Param(QStringLiteral("serie")), Variant(serie)); // bound, not pasted
    // The new row is dropped without a post, so this test covers the defaults filled on insert and
    // not the saving.
    q.Cancel();
}

TEST_F(NotaFaturada, PostRefusesAPrintedSealAndAnOrderOutsideTheLoadListKeepingTheRowInEdit)
{
    Abre();
    // The parameters are closed before the new rule is added and opened after it, so the screen
    // sees a company that uses seals. Without that the seal check would not come into play.
    n->Q_Parametros.Close();
    db->OnDataSet(QStringLiteral("Q_Parametros")).Returns({Col("UTILIZA_SELO_FISCAL", ftFloat), Col("SERIE", ftString, 3)}, {{1.0, "1"}});
    n->Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(2);
    n->Q_Parametros.Open();
    db->OnContaining(QStringLiteral("E.Tipo")).ReturnsNothing({Col("TIPO", ftString, 2)});
    // The look-up answers with the very seal about to be typed, which is how another invoice
    // already carrying it appears to the screen.
    db->OnContaining(QStringLiteral("where selo_fiscal like :selo_fiscal")).Returns({Col("SELO_FISCAL", ftString, 20)}, {{"1234567 8"}});
    dialogs.Expect(QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "));
    TQuery& q = n->Q_Nota_Fiscal;
    q.Last();
    q.Edit();
    q.FieldValues(QStringLiteral("SELO_FISCAL"), QStringLiteral("1234567 8"));
    // The refusal shows its message and then aborts the post. Because it is raised before anything
    // is written, the row stays in edit with the typed values and the user can correct it, which
    // the next check confirms.
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), dsEdit);

    // A seal free elsewhere, an order of another load list.
    db->OnContaining(QStringLiteral("where selo_fiscal like :selo_fiscal")).ReturnsNothing({Col("SELO_FISCAL", ftString, 20)});
    // The seal now passes, so the same unsaved row reaches the next check in line. Its order is
    // not found in the load list, and the second post fails there with a different message.
    db->OnContaining(QStringLiteral("WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO"))
        .ReturnsNothing({Col("SEQUENCIAL_PEDIDO", ftFloat)});
    dialogs.Expect(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"));
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), dsEdit);
    const ExecutedStatement* pedido = db->FindLast(QStringLiteral(":PEDIDO AND SEQUENCIAL_ROMANEIO"));
    EXPECT_EQ(pedido->Param(QStringLiteral("ROMANEIO")), Variant(500.0));
    // The order is looked up by its key, 20 for invoice 2, and not by its number, 2.
    EXPECT_EQ(pedido->Param(QStringLiteral("PEDIDO")), Variant(20.0));
    q.Cancel();
}

TEST_F(NotaFaturada, UndoBillingCommitsOnSuccessAndRollsBackOnAPackageError)
{
    Abre();
    // Moves to the generated invoice; the first one is printed and has its undo button disabled.
    n->Q_Nota_Fiscal.Last();
    db->OnContaining(QStringLiteral("DESFAZER_FATURAMENTO")).Fails(QStringLiteral("ORA-20001: Pedido faturado em outra carga"));
    dialogs.Expect(QStringLiteral("Deseja desfazer faturamento?"), mrYes);
    // The package error reaches the caller as it is. The rollback has already happened by then: no
    // transaction is open, the log holds a ROLLBACK and the success message was not shown.
    EXPECT_THROW(n->B_DesfazerClick(nullptr), EDatabaseError);
    EXPECT_FALSE(n->Q_Nota_Fiscal.Database().InTransaction());
    EXPECT_TRUE(db->TransactionLog().contains(QStringLiteral("ROLLBACK")));
    EXPECT_FALSE(dialogs.Messages().contains(QStringLiteral("Processamento Concluído!")));

    // The same fragment now succeeds and the question is expected a second time, since each
    // expected answer serves one dialog.
    db->OnContaining(QStringLiteral("DESFAZER_FATURAMENTO")).Affects(1);
    dialogs.Expect(QStringLiteral("Deseja desfazer faturamento?"), mrYes);
    dialogs.Expect(QStringLiteral("Processamento Concluído!"));
    n->B_DesfazerClick(nullptr);
    const ExecutedStatement* bloco = db->FindLast(QStringLiteral("DESFAZER_FATURAMENTO"));
    EXPECT_EQ(bloco->Param(QStringLiteral("seq_romaneio")), Variant(500.0));
    EXPECT_EQ(bloco->Param(QStringLiteral("sequencial_pedido")), Variant(20.0));
    EXPECT_TRUE(bloco->Committed());
    EXPECT_EQ(n->Label4->Caption(), "200,00");

    // No: nothing runs.
    const int antes = db->Count(QStringLiteral("DESFAZER_FATURAMENTO"));
    // The statement has already run twice in this test, so the refusal is checked against the
    // count taken just before and not against zero.
    dialogs.Expect(QStringLiteral("Deseja desfazer faturamento?"), mrNo);
    n->B_DesfazerClick(nullptr);
    EXPECT_EQ(db->Count(QStringLiteral("DESFAZER_FATURAMENTO")), antes);
}

TEST_F(NotaFaturada, ReleasingNeedsASelectionThenRaisesTheNumbersWithoutFurtherCheck)
{
    Abre();
    n->Widget()->show(); // the refusal puts the focus back on the grid
    dialogs.Expect(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    EXPECT_THROW(n->SpeedButton1Click(nullptr), EAbort);
    // The refusal has to come before any update. EAbort stops the handler, so the confirmation
    // question, for which no answer was prepared here, is not reached either.
    EXPECT_EQ(db->Count(QStringLiteral("set nota_saida = nota_saida + 1000")), 0);

    n->DBGrid1->SelectedRows.CurrentRowSelected(true); // invoice 123
    dialogs.Expect(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), mrNo);
    n->SpeedButton1Click(nullptr);
    EXPECT_EQ(db->Count(QStringLiteral("set nota_saida = nota_saida + 1000")), 0);

    // A number 1123 already in the series does not stop the release: the raised number
    // only holds the place until the invoice is printed anew.
    db->OnContaining(QStringLiteral("N.NOTA_SAIDA = L.NOTA_SAIDA + 1000")).Returns({Col("NOTA_SAIDA", ftFloat)}, {{1123.0}});
    db->OnContaining(QStringLiteral("set nota_saida = nota_saida + 1000")).Affects(1);
    dialogs.Expect(QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), mrYes);
    dialogs.Expect(QStringLiteral("Processo concluído com sucesso!"));
    n->SpeedButton1Click(nullptr);
    ASSERT_EQ(db->Count(QStringLiteral("set nota_saida = nota_saida + 1000")), 1);
    // The selected invoices are handed over as rows of a key table and not as text in the
    // statement. The value is the invoice key, 1, and not the printed number 123.
    const ExecutedStatement* chave = db->FindLast(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN"));
    ASSERT_NE(chave, nullptr);
    EXPECT_EQ(chave->Param(QStringLiteral("DADOS")).ToDouble(), 1.0);
}

TEST_F(NotaFaturada, AppendedRemarksFollowABlankAndPrintedInvoicesAreSkipped)
{
    // Three rows cover the three outcomes: a printed invoice with a remark, a generated one whose
    // remark is null, and a generated one that already has text.
    Notas({Nota(1, 123, "I", QStringLiteral("IMPRESSA")), Nota(2, 124, "G"), Nota(3, 125, "G", QStringLiteral("ENTREGAR"))});
    Abre();
    n->b_SelecionarClick(nullptr);
    // All three rows are selected, the printed one included. The two updates counted below
    // therefore show that skipping is done while writing and not by the selection.
    ASSERT_EQ(n->DBGrid1->SelectedRows.Count(), 3);
    db->OnContaining(QStringLiteral("SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO")).Affects(1);
    AtualizaObservacaoNotas(*n, QStringLiteral("PORTARIA 2"), true);
    const auto upd = db->FindAll(QStringLiteral("SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO"));
    ASSERT_EQ(upd.size(), 2u);
    EXPECT_EQ(upd[0]->Param(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")), Variant(2.0));
    // The blank is put between old text and new text without asking whether there is old text, so
    // a null remark gives " PORTARIA 2" with a leading blank, while "ENTREGAR" gives "ENTREGAR
    // PORTARIA 2".
    EXPECT_EQ(upd[0]->Param(QStringLiteral("OBSERVACOES_CORPO")), Variant(QStringLiteral(" PORTARIA 2")));
    EXPECT_EQ(upd[1]->Param(QStringLiteral("OBSERVACOES_CORPO")), Variant(QStringLiteral("ENTREGAR PORTARIA 2")));
}

// ---------------------------------------------------------------- cancellation

#include "billing/invoiced/U_AtualizaObservacaoNota.h"
#include "billing/invoiced/U_Nota_Fiscal_Cancela.h"

namespace {

// One cancellation: the situation in front of the dialog, the answer given to the reprint box, and
// which of the three follow-up statements should run. Tests that need only the preparation pass a
// value with an empty name and ignore the expected flags.
struct CasoCancelamento {
    const char* nome;
    double empresa;          // 1: FRIG, 2: OUTR
    const char* metodo;      // calculo_faturamento
    // Zero is an ordinary load list; any other value makes it a butcher's, which brings the lots
    // into play.
    double marchant;
    bool outraNotaAberta;    // Q_Nota finds an invoice of the order not cancelled
    bool reimprimir;
    // expected
    bool pacote, lotes, pedido;
};

class Cancelamento : public NotaFaturada {
protected:
    // Puts the load list, the calculation method and a single invoice in place and scripts each
    // statement a cancellation may send. It scripts them even where a case expects them not to
    // run, so an unexpected statement shows up in the counts.
    void Prepara(const CasoCancelamento& c)
    {
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 500.0}, {"CODIGO_EMPRESA", c.empresa}, {"MARCHANT", c.marchant}}});
        f->Q_Romaneio.Close();
        f->Q_Romaneio.Open();
        s.Configuracao[QStringLiteral("CALCULO_FATURAMENTO")] = QString::fromUtf8(c.metodo);
        auto linha = Nota(1, 123, "I");
        // Nota always writes company 2, so the cell at index 7 is overwritten to keep the invoice
        // and its load list in the same company.
        linha[7] = c.empresa;
        Notas({linha});
        Abre();
        db->OnContaining(QStringLiteral("set Observacoes_Livros_Fiscais = :mensagem")).Affects(1);
        db->OnContaining(QStringLiteral("PKG_PEDIDO.CANCELAR_NOTA_SAIDA")).Affects(1);
        db->OnContaining(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0")).Affects(1);
        db->OnContaining(QStringLiteral("Update norva_ven.pedido")).Affects(1);
        // Left empty, the query answers that no other invoice of the order is open; one row with
        // key 2 says that there is one.
        ScriptRows outras;
        if (c.outraNotaAberta) outras.push_back({2.0});
        db->OnDataSet(QStringLiteral("Q_Nota")).Returns({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)}, outras);
        db->OnContaining(QStringLiteral("ativa_log_auditoria")).ReturnsNothing({"ATIVA_LOG_AUDITORIA"});
        db->OnDataSet(QStringLiteral("Q_Peso_Romaneio")).Returns({Col("PESO", ftFloat)}, {{0.0}});
    }
    // Opens the dialog through the button and answers it with the reason and the box.
    void Cancela(const QString& motivo, bool reimprimir, int resposta = mrYes)
    {
        // The handler runs later, when the cancel button opens the dialog and this method has
        // already returned. It therefore captures its arguments by copy; references to them would
        // dangle.
        modal.On(QStringLiteral("TF_Nota_Fiscal_Cancela"), [=](TForm& form) {
            auto& d = static_cast<TF_Nota_Fiscal_Cancela&>(form);
            d.Edit1->Text(motivo);
            d.CheckBox1->Checked(reimprimir);
            d.B_OK->Click();
            return d.ModalResult();
        });
        dialogs.Expect(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), resposta);
    }
};

} // namespace

TEST_F(Cancelamento, BranchMethodAndLoadListDecideWhatRuns)
{
    // Read together, the rows give the rule. The package runs for a packer, or for another branch
    // with METODO_B. Lots are freed for a butcher's load list unless a reprint was asked for. The
    // order is updated when a packer has no other open invoice for it, and for another branch with
    // METODO_A even though one is open.
    const CasoCancelamento casos[] = {
        {"packer, the order has another open invoice", 1, "METODO_A", 0, true, false, true, false, false},
        {"packer, last invoice of the order", 1, "METODO_A", 0, false, false, true, false, true},
        {"packer butcher load list frees the lots", 1, "METODO_A", 7, false, false, true, true, true},
        {"packer butcher load list keeps the lots for a reprint", 1, "METODO_A", 7, false, true, true, false, true},
        {"other branch, method B goes through the package", 2, "METODO_B", 0, true, false, true, false, false},
        {"other branch, other method: the order at once", 2, "METODO_A", 0, true, false, false, false, true},
    };
    for (const CasoCancelamento& c : casos) {
        SCOPED_TRACE(c.nome);
        Prepara(c);
        // Prepara reopens queries and reads the rows, and earlier cases have logged their own
        // statements. Clearing here makes each count below belong to this one cancellation, so 1
        // and 0 can be compared directly.
        db->ClearLog();
        Cancela(QStringLiteral("ERRO DE DIGITACAO"), c.reimprimir);
        dialogs.Expect(QStringLiteral("Cancelamento Concluído!"));
        n->b_CancelarClick(nullptr);
        const ExecutedStatement* motivo = db->FindLast(QStringLiteral("set Observacoes_Livros_Fiscais"));
        ASSERT_NE(motivo, nullptr);
        EXPECT_EQ(motivo->Param(QStringLiteral("mensagem")), Variant(QStringLiteral("ERRO DE DIGITACAO")));
        EXPECT_TRUE(motivo->Committed());
        EXPECT_EQ(db->Count(QStringLiteral("PKG_PEDIDO.CANCELAR_NOTA_SAIDA")), c.pacote ? 1 : 0);
        EXPECT_EQ(db->Count(QStringLiteral("SET DISTRIBUIDO = 0")), c.lotes ? 1 : 0);
        EXPECT_EQ(db->Count(QStringLiteral("Update norva_ven.pedido")), c.pedido ? 1 : 0);
        // The reprint parameter exists only when the package is called; FindLast would give a null
        // pointer in the other cases.
        if (c.pacote)
            EXPECT_EQ(db->FindLast(QStringLiteral("CANCELAR_NOTA_SAIDA"))->Param(QStringLiteral("REIMPRIMIR_NOTA")),
                      Variant(c.reimprimir ? 1.0 : 0.0));
        if (c.pedido) EXPECT_EQ(db->FindLast(QStringLiteral("Update norva_ven.pedido"))->Param(QStringLiteral("sequencial")), Variant(10.0));
    }
}

TEST_F(Cancelamento, AFailingPackageUndoesTheReasonAndReportsNoSuccess)
{
    Prepara({"", 1, "METODO_A", 0, false, false, true, false, true});
    // Added after Prepara, so it takes the place of the success scripted there for the same call.
    db->OnContaining(QStringLiteral("PKG_PEDIDO.CANCELAR_NOTA_SAIDA")).Fails(QStringLiteral("ORA-20002: Nota com CT-e"));
    modal.On(QStringLiteral("TF_Nota_Fiscal_Cancela"), [](TForm& form) {
        auto& d = static_cast<TF_Nota_Fiscal_Cancela&>(form);
        // The exception is caught inside the handler, at the button that raises it. The handler
        // then closes the dialog with mrCancel, and the click on the screen below returns
        // normally.
        EXPECT_THROW(d.B_OK->Click(), EDatabaseError);
        return mrCancel;
    });
    dialogs.Expect(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), mrYes);
    n->b_CancelarClick(nullptr);
    // The reason is written before the package is called and in the same transaction, so the
    // failure takes it back as well. The update of the order comes after the package and is not
    // reached.
    EXPECT_TRUE(db->FindLast(QStringLiteral("set Observacoes_Livros_Fiscais"))->RolledBack());
    EXPECT_EQ(db->Count(QStringLiteral("Update norva_ven.pedido")), 0);
    EXPECT_FALSE(dialogs.Messages().contains(QStringLiteral("Cancelamento Concluído!")));
    EXPECT_FALSE(n->Q_Nota_Fiscal.Database().InTransaction());
}

TEST_F(Cancelamento, NoToTheQuestionChangesNothingAndTheOwnIssuerIsRefusedFirst)
{
    Prepara({"", 1, "METODO_A", 0, false, false, true, false, true});
    db->ClearLog();
    modal.On(QStringLiteral("TF_Nota_Fiscal_Cancela"), [](TForm& form) {
        auto& d = static_cast<TF_Nota_Fiscal_Cancela&>(form);
        d.B_OK->Click();
        // Answering no leaves the modal result unset, so the dialog would remain open; the handler
        // has to return mrCancel itself to end it.
        EXPECT_EQ(d.ModalResult(), mrNone); // stays open
        return mrCancel;
    });
    dialogs.Expect(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), mrNo);
    n->b_CancelarClick(nullptr);
    EXPECT_EQ(db->Count(QStringLiteral("Observacoes_Livros_Fiscais")), 0);

    // With all three at 1 the invoices belong to the own issuer, and the screen refuses before it
    // opens the dialog or touches the audit log. The log is cleared first so that the zero counts
    // speak of this click alone.
    n->utiliza_nfe = n->tipo_ambiente = n->tipo_emissor = 1;
    db->ClearLog();
    dialogs.Expect(QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Norva."));
    n->b_CancelarClick(nullptr);
    EXPECT_EQ(db->Count(QStringLiteral("LOG_NORVA")), 0);
    EXPECT_EQ(db->Count(QStringLiteral("ativa_log_auditoria")), 0);
    // The first click of this test opened the dialog once. The count still being 1 shows that the
    // refused second click did not.
    EXPECT_EQ(modal.Shown().size(), 1); // only the first cancellation opened the dialog
}

TEST_F(Cancelamento, TheReprintBoxIsOfferedOnlyOutsideMethodsBAndH)
{
    for (const char* metodo : {"METODO_A", "METODO_B", "METODO_H"}) {
        SCOPED_TRACE(metodo);
        Prepara({"", 1, metodo, 0, false, false, true, false, true});
        // Filled from inside the dialog. It starts as false, so with METODO_A the test also fails
        // if the dialog did not open.
        bool habilitada = false;
        modal.On(QStringLiteral("TF_Nota_Fiscal_Cancela"), [&](TForm& form) {
            habilitada = static_cast<TF_Nota_Fiscal_Cancela&>(form).CheckBox1->Enabled();
            // The dialog is left without pressing OK, so no confirmation is asked and none has to
            // be expected.
            return mrCancel;
        });
        n->b_CancelarClick(nullptr);
        EXPECT_EQ(habilitada, QString::fromUtf8(metodo) == QLatin1String("METODO_A"));
    }
}

TEST_F(NotaFaturada, TheRemarksDialogStartsFromTheCurrentInvoiceAndWritesTheSelectedOnes)
{
    Notas({Nota(1, 123, "G", QStringLiteral("ENTREGAR CEDO"))});
    Abre();
    n->DBGrid1->SelectedRows.CurrentRowSelected(true);
    db->OnContaining(QStringLiteral("SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO")).Affects(1);
    QString mostrado;
    modal.On(QStringLiteral("TF_AtualizaObservacaoNota"), [&](TForm& form) {
        auto& d = static_cast<TF_AtualizaObservacaoNota&>(form);
        // The text is read before it is overwritten two lines later, because it is what shows that
        // the memo started from the current invoice.
        mostrado = d.Memo1->Text();
        EXPECT_TRUE(d.RadioButton1->Checked()); // "Sobrepor" by default
        d.Memo1->Text(QStringLiteral("NOVA"));
        d.B_OK->Click();
        return mrOk;
    });
    n->SpeedButton2->Click();
    EXPECT_EQ(mostrado, "ENTREGAR CEDO");
    // Overwrite mode replaces the whole remark. Appending would have sent "ENTREGAR CEDO NOVA"
    // instead.
    EXPECT_EQ(db->FindLast(QStringLiteral("SET OBSERVACOES_CORPO"))->Param(QStringLiteral("OBSERVACOES_CORPO")),
              Variant(QStringLiteral("NOVA")));
}

TEST_F(NotaFaturada, MenuItemsActOnlyThroughAnEnabledAndVisibleButton)
{
    Abre();
    int modificou = 0;
    // The real handler is replaced by a counter, so the menu item can be followed to the button
    // without opening the entry window.
    n->b_modifica->OnClick = [&](TObject*) { ++modificou; };
    n->Q_Nota_Fiscal.Last(); // generated: change enabled by the row rules
    ASSERT_TRUE(n->b_modifica->Enabled());
    // The button stays enabled while hidden, which separates the two conditions: the menu item
    // must do nothing although the row rules allow the change.
    n->b_modifica->Visible(false);
    n->Modifica1->Click();
    EXPECT_EQ(modificou, 0); // hidden (no manual billing)
    n->b_modifica->Visible(true);
    n->Modifica1->Click();
    EXPECT_EQ(modificou, 1);
    n->Q_Nota_Fiscal.First(); // printed: change disabled
    // The button is visible again, but moving to the printed row has disabled it, so the counter
    // stays at 1. The menu item reads the button's state at the moment of the click.
    n->Modifica1->Click();
    EXPECT_EQ(modificou, 1);
}

// ---------------------------------------------------------------- delete

namespace {
// Deleting the generated invoice of a packer's load list. The delete of the invoice itself is not
// scripted here: each test decides whether it succeeds or fails and adds that rule after Prepara.
class ExclusaoNota : public NotaFaturada {
protected:
    void Prepara(double marchant)
    {
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 500.0}, {"CODIGO_EMPRESA", 1.0}, {"MARCHANT", marchant}}}); // packer
        f->Q_Romaneio.Close();
        f->Q_Romaneio.Open();
        Abre();
        n->Q_Nota_Fiscal.Last();
        // These answers cover the statements sent around the delete. Freeing the lots is scripted
        // even for an ordinary load list, where the test expects it not to be sent.
        db->OnContaining(QStringLiteral("ativa_log_auditoria")).ReturnsNothing({"ATIVA_LOG_AUDITORIA"});
        db->OnDataSet(QStringLiteral("Q_Peso_Romaneio")).Returns({Col("PESO", ftFloat)}, {{0.0}});
        db->OnContaining(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_ROMANEIO")).Affects(2);
        db->OnContaining(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER")).Affects(1);
        db->OnContaining(QStringLiteral("SET DISTRIBUIDO = 0")).Affects(3);
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        // Last step on purpose: the statements sent while opening the screen are dropped, and the
        // tests count only what the delete sends.
        db->ClearLog();
    }
};
} // namespace

TEST_F(ExclusaoNota, TitlesAndLotsAreCommittedOneByOneBeforeTheInvoiceGoes)
{
    Prepara(7); // butcher load list
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA")).Affects(1);
    n->b_excluirClick(nullptr);
    // One expected statement, with whether it commits by itself or relies on a commit made
    // elsewhere.
    struct Passo {
        const char* trecho;
        bool commitProprio;
    };
    const Passo passos[] = {{"DELETE FROM NORVA_VEN.ITEM_ROMANEIO", false},
                            {"DELETE FROM NORVA_FIN.TITULO_RECEBER", true},
                            {"SET DISTRIBUIDO = 0", true},
                            {"DELETE FROM NORVA_MAT.NOTA_SAIDA", false}};
    for (const Passo& p : passos) {
        const ExecutedStatement* e = db->FindLast(QString::fromUtf8(p.trecho));
        ASSERT_NE(e, nullptr) << p.trecho;
        EXPECT_EQ(e->SelfCommitting, p.commitProprio) << p.trecho;
        // Both kinds must end up committed. The two plain deletes depend on a commit outside their
        // own statement, while the title and lot blocks carry theirs inside.
        EXPECT_TRUE(e->Committed()) << p.trecho;
    }
    EXPECT_EQ(db->FindLast(QStringLiteral("SET DISTRIBUIDO = 0"))->Param(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")), Variant(2.0));
    // The deleted row has left the dataset too, 2 rows before and 1 now.
    EXPECT_EQ(n->Q_Nota_Fiscal.RecordCount(), 1);
}

TEST_F(ExclusaoNota, AFailedDeleteOfTheInvoiceKeepsWhatTheBlocksCommitted)
{
    Prepara(7);
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA")).Fails(QStringLiteral("ORA-02292: registro filho encontrado"));
    EXPECT_THROW(n->b_excluirClick(nullptr), EDatabaseError);
    // This delete does not commit by itself, yet it is kept. A commit inside a block ends the
    // whole transaction and takes earlier work of the session with it, so the later failure has
    // nothing of these three steps left to roll back.
    EXPECT_TRUE(db->FindLast(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_ROMANEIO"))->Committed());
    EXPECT_TRUE(db->FindLast(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER"))->Committed());
    EXPECT_TRUE(db->FindLast(QStringLiteral("SET DISTRIBUIDO = 0"))->Committed());
    EXPECT_FALSE(n->Q_Nota_Fiscal.Database().InTransaction());
}

TEST_F(ExclusaoNota, AnOrdinaryLoadListFreesNoLots)
{
    Prepara(0);
    db->OnContaining(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA")).Affects(1);
    n->b_excluirClick(nullptr);
    EXPECT_EQ(db->Count(QStringLiteral("SET DISTRIBUIDO = 0")), 0);
    // The titles are removed in either kind of load list, which confirms that the delete ran and
    // that only the lots step was left out.
    EXPECT_EQ(db->Count(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER")), 1);
}

TEST_F(NotaFaturada, TheFreightBillButtonSaysGerarCTRCWhileAnInvoiceHasNone)
{
    RoteiroDaAbertura();
    // The load list's carrier is a carrier company of the group: the button shows.
    db->OnContaining(QStringLiteral("T.CGC IN (SELECT E.CGC")).Returns({"CODIGO_EMPRESA", "SEQUENCIAL_ROMANEIO"}, {{2.0, 500.0}});
    // A row from this query names an invoice that still has no freight bill. An empty answer
    // therefore means that all have one, and the caption depends on nothing else here.
    db->OnDataSet(QStringLiteral("Q_VerificaFreteCTRC")).Returns({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)}, {{2.0}});
    n->Show();
    EXPECT_TRUE(n->b_Exportacao_Frete->Visible());
    EXPECT_EQ(n->b_Exportacao_Frete->Caption(), "Gerar CTRC");
    // Every invoice got its freight bill: the next row change shows "CTRC".
    db->OnDataSet(QStringLiteral("Q_VerificaFreteCTRC")).ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)});
    // The caption is worked out again at each row change from a new read of that query, so moving
    // the cursor is enough to show the new state.
    n->Q_Nota_Fiscal.Last();
    EXPECT_EQ(n->b_Exportacao_Frete->Caption(), "CTRC");
    EXPECT_TRUE(n->b_Exportacao_Frete->Enabled());
    n->Close();
}

// The editions' plain-file duplicatas skip lines through pula_linha: exactly num blank
// lines, nothing else; and a refused printer set-up on RDprint ends the action silently.
TEST_F(NotaFaturada, PulaLinhaWritesNumBlankLinesAndARefusedSetupAborts)
{
    // Zero is tested beside three because a loop that wrote a line before checking its count would
    // pass for three and fail for zero.
    for (int num : {0, 3}) {
        n->F.Abrir(QStringLiteral("Dup.txt"));
        n->F.Linha(QStringLiteral("A"));
        // The number of lines is a field of the screen that pula_linha reads; its argument is only
        // the sender, for which null is enough here.
        n->num = num;
        n->pula_linha(nullptr);
        n->F.Linha(QStringLiteral("B"));
        n->F.Fechar();
        QFile arq(n->F.Caminho());
        ASSERT_TRUE(arq.open(QIODevice::ReadOnly));
        // The raw bytes are compared, so line ends count as well. With num at 3 the file must hold
        // A, three bare CR LF pairs and B, each text line with its own CR LF.
        EXPECT_EQ(arq.readAll(), QByteArray("A\r\n") + QByteArray("\r\n").repeated(num) + QByteArray("B\r\n")) << num;
        arq.close();
        arq.remove();
    }
    // The hook answers for the set-up dialog: false means that the user refused it.
    n->RDprint.SetupHook = [](TRDprint&) { return false; };
    n->RDprint.Abrir();
    EXPECT_THROW(n->RDprint.Setup(), EAbort);
    // The refused set-up does not close the report opened above, so the job is ended here
    // explicitly.
    n->RDprint.Abortar();
    n->RDPrintDup.SetupHook = [](TRDprint&) { return false; };
    EXPECT_FALSE(n->RDPrintDup.Setup()) << "only RDprint carries the cancel handler";
}

// "&Alterar Volumes" edits the current invoice's volumes in its own grid and saves them
// through the screen's update object; nothing new can be added there.
TEST_F(NotaFaturada, VolumesAreChangedOnTheScreensRowsAndSavedThroughItsUpdate)
{
    // The update writes every column it keeps, so the rows carry them all.
    std::vector<Col> colunasNota = ColunasNotaFaturada();
    // Some of these names, TIPO_FRETE for example, are already among the screen's columns. The
    // loop below adds only the missing ones, because a name present twice would make a look-up by
    // field name ambiguous.
    const char* const demais[] = {"TOTAL_PRODUTOS", "MARCA", "PESO_LIQUIDO", "PESO_BRUTO", "CODIGO_CLIENTE", "TIPO_FRETE",
                                  "OBSERVACOES", "SEQUENCIAL_CATEGORIA_PEDIDO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                  "SELO_FISCAL_DIGITO", "SELO_FISCAL_SERIE"};
    for (const char* c : demais) {
        bool tem = false;
        for (const Col& k : colunasNota) tem = tem || k.Name == QString::fromUtf8(c);
        if (!tem) colunasNota.push_back(Col(QString::fromUtf8(c), ftString, 30));
    }
    ScriptRows linhas = {Nota(1, 123, "I"), Nota(2, 124, "G")};
    // Rows must be as wide as the column list. Growing them appends null values, and Nota can stay
    // unaware of the extra columns.
    for (auto& l : linhas) l.resize(colunasNota.size());
    db->OnDataSet(QStringLiteral("Q_Nota_Fiscal")).Returns(colunasNota, linhas);
    Abre();
    // The second invoice is made current, so the key checked at the end shows that the update
    // follows the cursor and not the first row.
    n->Q_Nota_Fiscal.Next();
    db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA")).Affects(1);
    db->OnContaining(QStringLiteral("NO_INSERT")).Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{0.0, 0.0, 0.0}});
    db->OnContaining(QStringLiteral("E.Tipo")).ReturnsNothing({Col("TIPO", ftString, 2)});
    // Finding order 20 in the load list lets the check before the post succeed; with no row the
    // save would be refused, as in the test of the refusals.
    db->OnContaining(QStringLiteral("WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO"))
        .Returns({Col("SEQUENCIAL_PEDIDO", ftFloat)}, {{20.0}});
    QStringList colunas;
    bool novoVisivel = true;
    modal.On(QStringLiteral("TF_Nota_Faturada_Volumes"), [&](TForm& form) {
        auto& v = static_cast<TF_Nota_Faturada_Volumes&>(form);
        // An editable column is marked with a star, so one comparison of the list covers the
        // columns, their order and which of them accepts input. Just QUANTIDADE_VOLUMES is
        // expected to carry the star.
        for (int i = 0; i < v.DBGrid1->Columns.Count(); ++i)
            colunas << v.DBGrid1->Columns[i]->FieldName() + (v.DBGrid1->Columns[i]->ReadOnly ? "" : "*");
        novoVisivel = v.B_Novo->Visible();
        EXPECT_EQ(v.MainTable, &n->Q_Nota_Fiscal);
        EXPECT_EQ(v.DBGrid1->CellText(1, 1), "124") << "the screen's rows";
        SalvaTelaNotaFaturada(v, QStringLiteral("nota_faturada_volumes.png"));
        // The value is set on the screen's own query because the volumes window has no dataset of
        // its own; its MainTable is the same object.
        n->Q_Nota_Fiscal.FieldByName(QStringLiteral("QUANTIDADE_VOLUMES")).AsFloat(7);
        v.B_Grava->Click();
        return mrOk;
    });
    n->b_volumes->Click();
    EXPECT_EQ(colunas, (QStringList{"NUMERO_PEDIDO", "NOTA_SAIDA", "RAZAO_SOCIAL", "QUANTIDADE_VOLUMES*"}));
    EXPECT_FALSE(novoVisivel);
    const auto* upd = db->FindLast(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA"));
    ASSERT_NE(upd, nullptr);
    EXPECT_EQ(upd->Param(QStringLiteral("QUANTIDADE_VOLUMES")), Variant(7.0));
    EXPECT_EQ(upd->Param(QStringLiteral("OLD_SEQUENCIAL_NOTA_SAIDA")), Variant(2.0)) << "the current invoice, the second";
}

// ---------------------------------------------------------------- add and change

namespace {

// Rows carrying every column the update writes and the entry window shows.
std::vector<Col> ColunasEntradaNota()
{
    // Starts from the columns Nota fills and appends the rest, so the first 30 positions stay
    // valid and tests can still address a cell by index.
    std::vector<Col> c = ColunasNotaFaturada();
    const char* const demais[] = {"TOTAL_PRODUTOS", "MARCA", "PESO_LIQUIDO", "PESO_BRUTO", "CODIGO_CLIENTE", "OBSERVACOES",
                                  "SEQUENCIAL_CATEGORIA_PEDIDO", "SEQUENCIAL_CONDICAO_PAGAMENTO", "SELO_FISCAL_DIGITO",
                                  "SELO_FISCAL_SERIE", "DESCRICAO_CATEGORIA", "RAZAO_SOCIAL_TRANSPORTADORA"};
    for (const char* nome : demais) {
        bool tem = false;
        for (const Col& k : c) tem = tem || k.Name == QString::fromUtf8(nome);
        // Names starting with SEQUENCIAL become numbers, since the tests compare those keys as
        // numeric values; the remaining ones become text of 30 characters.
        if (!tem) c.push_back(Col(QString::fromUtf8(nome), QString::fromUtf8(nome).startsWith("SEQUENCIAL") ? ftFloat : ftString, 30));
    }
    return c;
}

// Base for adding and changing through the entry window. Each test hands the user's actions to
// NaJanela and then presses the button on the screen, which opens the window and runs them.
class EntradaNota : public NotaFaturada {
protected:
    void SetUp() override
    {
        NotaFaturada::SetUp();
        Regras();
    }
    // Broad fragments ("E.Tipo") also match the billing screen's load-list search: a
    // fixture that reads the load list again does it before these rules.
    void Regras()
    {
        ScriptRows linhas = {Nota(1, 123, "I"), Nota(2, 124, "G")};
        // The rows of Nota have 30 values and the list has more columns, so the missing cells are
        // added as nulls.
        for (auto& l : linhas) l.resize(ColunasEntradaNota().size());
        db->OnDataSet(QStringLiteral("Q_Nota_Fiscal")).Returns(ColunasEntradaNota(), linhas);
        db->OnContaining(QStringLiteral("NO_INSERT")).Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{0.0, 0.0, 0.0}});
        db->OnContaining(QStringLiteral("E.Tipo")).ReturnsNothing({Col("TIPO", ftString, 2)});
        db->OnContaining(QStringLiteral("WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO"))
            .Returns({Col("SEQUENCIAL_PEDIDO", ftFloat)}, {{20.0}});
        // No answer means a company without seals, which is why the seal line disappears from the
        // window in the change test.
        db->OnContaining(QStringLiteral("SELECT UTILIZA_SELO_FISCAL FROM NORVA_VEN.PARAMETROS")).ReturnsNothing({"VALOR"});
        // By default no representative is found; the test of the payment condition replaces this
        // answer with one.
        db->OnContaining(QStringLiteral("NORVA_FIN.TIPO_COMISSAO T")).ReturnsNothing({Col("CODIGO_REPRESENTANTE", ftFloat)});
        db->OnContaining(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA")).Affects(1);
        db->OnContaining(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA")).Affects(1);
        db->OnDataSet(QStringLiteral("Q_Peso_Romaneio")).Returns({Col("PESO", ftFloat)}, {{0.0}});
        // The helper wants the scripted database itself and not its scoped holder, hence the call
        // of the arrow operator followed by a dereference.
        RoteiroListasEntradaNota(*db.operator->());
    }
    // The entry window, as the screen's add or change shows it; `passo` plays the user.
    void NaJanela(std::function<void(TF_Faturamento_Nota_Saida&)> passo)
    {
        // The step is copied into the handler, which outlives this call. What the step itself
        // captures by reference belongs to the test and lives until the button has been pressed.
        modal.On(QStringLiteral("TF_Faturamento_Nota_Saida"), [this, passo](TForm& form) {
            auto& j = static_cast<TF_Faturamento_Nota_Saida&>(form);
            EXPECT_EQ(j.MainTable, &n->Q_Nota_Fiscal);
            passo(j);
            return mrOk;
        });
    }
};

// A packer's load list (company 1).
class EntradaNotaFrigorifico : public EntradaNota {
protected:
    void SetUp() override
    {
        // Skips EntradaNota::SetUp on purpose and calls its base: the load list has to be read
        // again for company 1 before Regras adds its broad fragments, which would otherwise answer
        // that search.
        NotaFaturada::SetUp();
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 500.0}, {"CODIGO_EMPRESA", 1.0}, {"MARCHANT", Marchant()}}});
        f->Q_Romaneio.Close();
        f->Q_Romaneio.Open();
        Regras();
    }
    // Called from SetUp, when the object is fully constructed, so the butcher fixture's override
    // is already in effect. From a constructor the base version would be used.
    virtual double Marchant() const { return 0; }
};

// A butcher's load list (its marchant set).
class EntradaNotaMarchant : public EntradaNotaFrigorifico {
protected:
    double Marchant() const override { return 3; }
};

} // namespace

// "&Adiciona" appends through the entry window: the row takes the screen's defaults, is
// inserted by the screen's update object and the screen reads its rows again. A row
// saved without a number is deleted again, so nothing is inserted.
TEST_F(EntradaNota, AddingSavesTheNewInvoiceUnlessItHasNoNumber)
{
    struct Caso { const char* nome; Variant numero; int inseridas; };
    const Caso casos[] = {{"numbered", Variant(777.0), 1}, {"without a number", Variant(), 0}};
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The log runs on across both cases, so inserts and reads are compared with their counts
        // before the click.
        const int antes = db->Count(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA"));
        const int leituras = db->Count(QStringLiteral("FROM NORVA_MAT.NOTA_SAIDA NS"));
        // Neither value can occur in the screen, so a window that did not open would fail the two
        // checks after the click.
        int estado = -1, novo = -1;
        NaJanela([&](TF_Faturamento_Nota_Saida& j) {
            estado = n->Q_Nota_Fiscal.State();
            novo = n->novo_registro;
            EXPECT_EQ(n->Q_Nota_Fiscal.FieldValues(QStringLiteral("SITUACAO")), Variant(QStringLiteral("G")));
            n->Q_Nota_Fiscal.FieldValues(QStringLiteral("NOTA_SAIDA"), c.numero);
            j.B_Grava->Click();
        });
        // The call returns after the window has closed, with the handler's steps done.
        // novo_registro is 1 while the window is open and back to 0 afterwards, which is why the
        // last line of the test finds the insert guard closed again.
        n->b_AdicionaClick(nullptr);
        EXPECT_EQ(estado, dsInsert);
        EXPECT_EQ(novo, 1);
        EXPECT_EQ(n->novo_registro, 0) << "appending ends with the window";
        EXPECT_EQ(db->Count(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA")) - antes, c.inseridas);
        EXPECT_GT(db->Count(QStringLiteral("FROM NORVA_MAT.NOTA_SAIDA NS")), leituras) << "rows read again";
        if (c.inseridas) {
            const auto* ins = db->FindLast(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA"));
            EXPECT_EQ(ins->Param(QStringLiteral("NOTA_SAIDA")), Variant(777.0));
            EXPECT_EQ(ins->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")), Variant(500.0));
            EXPECT_TRUE(ins->Committed());
        }
        // Both cases must end here. The row without a number is removed instead of being left in
        // insert, which would block the next case.
        EXPECT_EQ(n->Q_Nota_Fiscal.State(), dsBrowse);
    }
    EXPECT_THROW(n->Q_Nota_Fiscal.Append(), EAbort) << "no append once the window closed";
}

// The packer number is max + 1 of the series; the save is the record editor's own
// transaction and asks nothing more of the database before it commits.
TEST_F(EntradaNotaFrigorifico, APackerInvoiceIsSavedInTheEditorsTransactionWithNoOtherCheck)
{
    db->OnContaining(QStringLiteral("max(Nota_Saida) + 1 Nota_Saida")).Returns({Col("NOTA_SAIDA", ftFloat)}, {{125.0}});
    db->OnContaining(QStringLiteral("SELECT sequencial_transportadora FROM norva_ven.parametros"))
        .Returns({Col("SEQUENCIAL_TRANSPORTADORA", ftFloat)}, {{77.0}});
    Abre();
    NaJanela([&](TF_Faturamento_Nota_Saida& j) {
        // The default rows belong to company 2, so the company of the packer is put into the new
        // row before saving.
        n->Q_Nota_Fiscal.FieldValues(QStringLiteral("CODIGO_EMPRESA"), 1.0);
        EXPECT_NO_THROW(j.B_Grava->Click());
        // Checked inside the window, right after the save: the post is complete before the window
        // closes and is not left to the screen.
        EXPECT_FALSE(EmEdicao(&n->Q_Nota_Fiscal));
    });
    n->b_AdicionaClick(nullptr);
    const auto* ins = db->FindLast(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA"));
    ASSERT_NE(ins, nullptr);
    EXPECT_TRUE(ins->Committed());
    EXPECT_EQ(ins->Param(QStringLiteral("NOTA_SAIDA")), Variant(125.0));
    // The number taken from max + 1 is not looked up again before the insert; a counting statement
    // here would be the extra check the test rules out.
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM NORVA_MAT.NOTA_SAIDA")), 0);
    EXPECT_FALSE(db->TransactionLog().contains(QStringLiteral("ROLLBACK")));
}

// "&Modifica" opens the current invoice read-only where billing decided it; a company
// without seals loses the seal line; the payment condition keyed on the window goes
// into a row without one when the order's representative is the client's own entity.
TEST_F(EntradaNota, ChangingShowsTheBilledLayoutAndTakesTheKeyedPaymentCondition)
{
    Abre();
    n->Q_Nota_Fiscal.Last();
    // Takes the place of the empty answer from Regras. Without a representative the keyed
    // condition would not go into the row.
    db->OnContaining(QStringLiteral("NORVA_FIN.TIPO_COMISSAO T")).Returns({Col("CODIGO_REPRESENTANTE", ftFloat)}, {{9.0}});
    db->OnContaining(QStringLiteral("FROM NORVA_VEN.Condicao_Pagamento WHERE"))
        .Returns({Col("SEQUENCIAL_CONDICAO_PAGAMENTO", ftFloat)}, {{33.0}});
    // Measured inside the window, while its layout is the one adapted to this company, and
    // compared afterwards.
    int alturaDesenho = 0;
    NaJanela([&](TF_Faturamento_Nota_Saida& j) {
        EXPECT_EQ(j.Caption(), "Detalhes Nota Fiscal");
        EXPECT_EQ(n->Q_Nota_Fiscal.State(), dsEdit);
        for (TControl* c : std::initializer_list<TControl*>{j.DBEdit1, j.DBEdit4, j.DBEdit5, j.DBEdit11, j.DBEdit13, j.DBEdit14,
                                                            j.AdrockDBDateTimeEdit1, j.b_adiciona_item, j.b_adiciona_desconto})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        EXPECT_TRUE(j.DBEdit12->Enabled()) << "the carrier may change";
        EXPECT_TRUE(j.DBEdit2->Enabled()) << "species of a company that is not a packer";
        EXPECT_FALSE(j.DBEdit15->Visible());
        EXPECT_EQ(j.Edit3->Text(), "0");
        EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet1);
        // The window remembers the number of the order the invoice came with; leaving the order
        // field later compares with it.
        EXPECT_EQ(j.numero_pedido, "2");
        alturaDesenho = j.Panel1->Height();
        SalvaTelaNotaFaturada(j, QStringLiteral("faturamento_nota_saida.png"));
        // The user types the code 7. The look-up scripted above turns it into the key 33, and the
        // update must carry the key and not the code.
        j.Edit3->Text(QStringLiteral("7"));
        j.B_Grava->Click();
    });
    n->b_modificaClick(nullptr);
    // The window object belongs to the screen and is used again for the next invoice. A code left
    // in it would be applied to an invoice for which nobody typed it.
    EXPECT_EQ(n->F_Faturamento_Nota_Saida->Edit3->Text(), "0") << "the code does not outlive the window";
    // 154 in all: the panel's height less the 22 taken off with the hidden seal line.
    EXPECT_EQ(alturaDesenho, 176 - 22);
    const auto* upd = db->FindLast(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA"));
    ASSERT_NE(upd, nullptr);
    EXPECT_EQ(upd->Param(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")), Variant(33.0));
    EXPECT_EQ(upd->Param(QStringLiteral("OLD_SEQUENCIAL_NOTA_SAIDA")), Variant(2.0));
    EXPECT_EQ(db->FindLast(QStringLiteral("NORVA_FIN.TIPO_COMISSAO T"))->Param(QStringLiteral("SEQUENCIAL_PEDIDO")), Variant(20.0));
    EXPECT_EQ(db->FindLast(QStringLiteral("FROM NORVA_VEN.Condicao_Pagamento WHERE"))->Param(QStringLiteral("1")), Variant(QStringLiteral("7")));
}

// The order typed on a packer invoice must be of the load list; a new one brings its
// category; going back to the order the invoice had repeats no look-up; no order frees
// the category.
TEST_F(EntradaNotaFrigorifico, TheOrderFieldChecksAndLooksUpTheOrder)
{
    Abre();
    TQuery& q = n->Q_Nota_Fiscal;
    q.Last();
    q.Edit();
    q.FieldValues(QStringLiteral("CODIGO_EMPRESA"), 1.0);
    TF_Faturamento_Nota_Saida& j = *n->F_Faturamento_Nota_Saida;
    j.Widget()->show(); // the refusal puts the focus back on the order
    // Set by hand because the window is used here without being opened by the screen, which would
    // have filled in the invoice's own order number.
    j.numero_pedido = QStringLiteral("2");
    const QString busca = QStringLiteral("P.NUMERO_PEDIDO = :NUMERO_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    db->OnContaining(busca).Returns({Col("SEQUENCIAL_PEDIDO", ftFloat), Col("SEQUENCIAL_CATEGORIA_PEDIDO", ftFloat),
                                     Col("DESCRICAO", ftString, 60)}, {{700.0, 5.0, "VENDA"}});
    db->OnDataSet(QStringLiteral("Q_ValidaPedido")).Returns({Col("SEQUENCIAL_PEDIDO", ftFloat)}, {{20.0}});

    // The same number as the remembered one, so leaving the field must send no look-up even though
    // both answers are already scripted.
    q.FieldValues(QStringLiteral("NUMERO_PEDIDO"), 2.0);
    j.DBEdit4Exit(nullptr);
    EXPECT_EQ(db->Count(busca), 0) << "the invoice's own order";

    q.FieldValues(QStringLiteral("NUMERO_PEDIDO"), 77.0);
    j.DBEdit4Exit(nullptr);
    // The look-up for number 77 answers with key 700 and category 5, and both go into the row.
    // Once the order has decided the category, its field is closed for typing.
    EXPECT_EQ(q.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO")), Variant(700.0));
    EXPECT_EQ(q.FieldValues(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")), Variant(5.0));
    EXPECT_EQ(q.FieldValues(QStringLiteral("DESCRICAO_CATEGORIA")), Variant(QStringLiteral("VENDA")));
    EXPECT_FALSE(j.DBEdit11->Enabled());
    const auto* valida = db->FindLast(QStringLiteral("AND P.NUMERO_PEDIDO = :PEDIDO"));
    EXPECT_EQ(valida->Param(QStringLiteral("PEDIDO")), Variant(77.0));
    EXPECT_EQ(valida->Param(QStringLiteral("ROMANEIO")), Variant(500.0));

    // From here the load list no longer knows the order, while the look-up would still find it.
    // Membership is checked first, so the refusal leaves 700 in the row.
    db->OnDataSet(QStringLiteral("Q_ValidaPedido")).ReturnsNothing({Col("SEQUENCIAL_PEDIDO", ftFloat)});
    q.FieldValues(QStringLiteral("NUMERO_PEDIDO"), 99.0);
    dialogs.Expect(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"));
    EXPECT_THROW(j.DBEdit4Exit(nullptr), EAbort);
    EXPECT_EQ(q.FieldValues(QStringLiteral("SEQUENCIAL_PEDIDO")), Variant(700.0)) << "nothing taken from a refused order";

    q.FieldValues(QStringLiteral("NUMERO_PEDIDO"), Variant());
    j.DBEdit4Exit(nullptr);
    // With no order the category is set to 0 and not to null, and its field opens again because no
    // order decides it any more.
    EXPECT_EQ(q.FieldValues(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")), Variant(0.0));
    EXPECT_TRUE(j.DBEdit11->Enabled());
    q.Cancel();
}

// A butcher's load list with nothing distributed opens every field of the invoice, yet
// the item and discount panels stay unavailable.
TEST_F(EntradaNotaMarchant, AButchersLoadListWithNothingDistributedIsEditable)
{
    db->OnDataSet(QStringLiteral("Q_Distribuido")).Returns({Col("QUANTIDADE", ftFloat)}, {{0.0}});
    Abre();
    n->Q_Nota_Fiscal.Last();
    // Each flag starts at the opposite of what is expected, so a window that did not open fails
    // all five checks.
    bool numero = false, frete = false, pedido = false, painelItens = true, painelDescontos = true;
    NaJanela([&](TF_Faturamento_Nota_Saida& j) {
        numero = j.DBEdit1->Enabled();
        frete = j.DBEdit13->Enabled();
        pedido = j.b_pedido->Enabled();
        painelItens = j.Panel4->Enabled();
        painelDescontos = j.Panel5->Enabled();
        // Leaves without saving; only the state of the controls matters here.
        j.B_Sair->Click();
    });
    n->b_modificaClick(nullptr);
    EXPECT_TRUE(numero);
    EXPECT_TRUE(frete);
    EXPECT_TRUE(pedido);
    EXPECT_FALSE(painelItens);
    EXPECT_FALSE(painelDescontos);
}

// Over the invoice-generation screen a distributed butcher's load list may delete its
// invoices: the show enables "&Exclui", and the row rules, which ran when the rows were
// opened, do not take it back on the printed first invoice.
TEST_F(EntradaNotaMarchant, ADistributedLoadListMayDeleteOverTheInvoiceGenerationScreen)
{
    // Four distributed lots make this a distributed load list, the opposite of the zero in the
    // test before.
    db->OnDataSet(QStringLiteral("Q_Distribuido")).Returns({Col("QUANTIDADE", ftFloat)}, {{4.0}});
    RoteiroDaAbertura();
    ScriptRows linhas = {Nota(1, 123, "I"), Nota(2, 124, "G")};
    for (auto& l : linhas) {
        l[7] = Variant(1.0);   // the packer company
        l.resize(ColunasEntradaNota().size());
    }
    db->OnDataSet(QStringLiteral("Q_Nota_Fiscal")).Returns(ColunasEntradaNota(), linhas);
    // The case without the other form runs first, so the enabled button of the second round cannot
    // have been left over from an earlier show.
    for (const bool gerando : {false, true}) {
        SCOPED_TRACE(gerando ? "invoice generation open" : "no invoice generation");
        std::unique_ptr<TF_Gera_Nota_Saida> gera;
        // Creating the form is what makes the screen see invoice generation as open, through the
        // global pointer checked in the next line. The owner lives inside the loop body and
        // destroys the form at the end of the round.
        if (gerando) gera = std::make_unique<TF_Gera_Nota_Saida>(nullptr);
        ASSERT_EQ(F_Gera_Nota_Saida.get() != nullptr, gerando);
        n->Show();
        // Makes sure that the current invoice is the printed one, whose row rules disable
        // deleting. Only then does an enabled button show that the show overruled them.
        ASSERT_EQ(TextoCampo(n->Q_Nota_Fiscal, QStringLiteral("SITUACAO")), QStringLiteral("I"));
        EXPECT_EQ(n->b_excluir->Enabled(), gerando);
        n->Close();
    }
}

// ---------------------------------------------------------------- freight bills

namespace {
// The show with the load list's carrier being a carrier company of the group; `semCTRC`
// says whether some invoice still has no freight bill.
void MostraComFreteNotaFaturada(ScopedScriptedDatabase& db, TF_Nota_Faturada* n, bool semCTRC)
{
    // Has to come after RoteiroDaAbertura, which scripts the same fragment with no row; called
    // before it, the freight button would stay hidden.
    db->OnContaining(QStringLiteral("T.CGC IN (SELECT E.CGC")).Returns({"CODIGO_EMPRESA", "SEQUENCIAL_ROMANEIO"}, {{2.0, 500.0}});
    if (semCTRC) db->OnDataSet(QStringLiteral("Q_VerificaFreteCTRC")).Returns({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)}, {{2.0}});
    else db->OnDataSet(QStringLiteral("Q_VerificaFreteCTRC")).ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)});
    n->Show();
}
// The same show with only its current invoice selected, the freight not calculated by
// itself, the invoice of one kilo in one item and no sender found.
void MostraComFreteDaNotaCorrente(ScopedScriptedDatabase& db, TF_Nota_Faturada* n)
{
    MostraComFreteNotaFaturada(db, n, true);
    // The show places the cursor but selects nothing, and the freight action works on selected
    // rows, so the current one is marked here.
    n->DBGrid1->SelectedRows.CurrentRowSelected(true);
    // No row for the parameter counts as freight not calculated automatically, so the generation
    // window asks for the carrier.
    db->OnContaining(QStringLiteral("t.calcula_frete_automatico")).ReturnsNothing({Col("CALCULA_FRETE_AUTOMATICO", ftFloat)});
    db->OnDataSet(QStringLiteral("Q_Peso")).Returns({Col("PESO_NOTA", ftFloat), Col("QTDE_ITENS", ftFloat)}, {{1.0, 1.0}});
    db->OnDataSet(QStringLiteral("Q_Remetente")).ReturnsNothing({Col("ID_ENTIDADE", ftFloat)});
}
} // namespace

TEST_F(NotaFaturada, TheFreightBillButtonWantsASelectionThenOpensTheOptionsAndSetsTheCaptionAgain)
{
    RoteiroDaAbertura();
    MostraComFreteNotaFaturada(db, n, false);
    ASSERT_EQ(n->b_Exportacao_Frete->Caption(), "CTRC");
    dialogs.Expect(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    n->b_Exportacao_Frete->Click();
    // The refusal comes before the options window, so nothing was shown modally.
    EXPECT_TRUE(modal.Shown().empty());

    n->DBGrid1->SelectedRows.CurrentRowSelected(true);
    int item = -1;
    QStringList itens;
    modal.On(QStringLiteral("TF_Nota_Faturada_CTRC"), [&](TForm& form) {
        auto& d = static_cast<TF_Nota_Faturada_CTRC&>(form);
        item = d.cxRadioGroup1->ItemIndex();
        for (int i = 0; i < d.cxRadioGroup1->Items().Count(); ++i) itens << d.cxRadioGroup1->Items()[i];
        EXPECT_EQ(d.Caption(), "Opções");
        // Even a cancelled options window makes the screen read the missing bills again, which is
        // why the caption changes below without anything having been generated.
        return mrCancel;
    });
    // Meanwhile another invoice joined the load list without a bill: the caption follows.
    db->OnDataSet(QStringLiteral("Q_VerificaFreteCTRC")).Returns({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)}, {{3.0}});
    n->b_Exportacao_Frete->Click();
    EXPECT_EQ(item, 0);
    EXPECT_EQ(itens, QStringList({QStringLiteral("Editar CTRC"), QStringLiteral("Gerar CTRC")}));
    EXPECT_EQ(n->b_Exportacao_Frete->Caption(), "Gerar CTRC");
    n->Close();
}

TEST_F(NotaFaturada, GeneratingFreightBillsSendsTheSelectedInvoicesAndTheLoadListInOneCommit)
{
    RoteiroDaAbertura();
    MostraComFreteNotaFaturada(db, n, true);
    ASSERT_EQ(n->b_Exportacao_Frete->Caption(), "Gerar CTRC");
    // CurrentRowSelected marks the row under the cursor, so the cursor is moved before each call
    // and both invoices end up selected.
    n->Q_Nota_Fiscal.First();
    n->DBGrid1->SelectedRows.CurrentRowSelected(true); // invoice 1, order 10
    n->Q_Nota_Fiscal.Last();
    n->DBGrid1->SelectedRows.CurrentRowSelected(true); // invoice 2, order 20
    db->OnContaining(QStringLiteral("t.calcula_frete_automatico")).Returns({Col("CALCULA_FRETE_AUTOMATICO", ftFloat)}, {{0.0}});
    db->OnDataSet(QStringLiteral("Q_Peso")).Returns({Col("PESO_NOTA", ftFloat), Col("QTDE_ITENS", ftFloat)}, {{250.5, 3.0}});
    db->OnDataSet(QStringLiteral("Q_Remetente")).ReturnsNothing({Col("ID_ENTIDADE", ftFloat)});
    // The browser that shows what the package wrote.
    db->OnDataSet(QStringLiteral("Q_Empresa")).ReturnsNothing({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 60)});
    db->OnContaining(QStringLiteral("LEFT JOIN NORVA_MAT.FORNECEDOR F ON P.FORNECEDOR_FRETE")).ReturnsNothing({Col("UTILIZA_CTE", ftFloat)});
    db->OnDataSet(QStringLiteral("Q_Fretes")).ReturnsNothing({Col("ID_FRETE_CTRC", ftFloat), Col("SITUACAO", ftString, 1)});
    db->OnContaining(QStringLiteral("NO_INSERT")).Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{0.0, 0.0, 0.0}});
    bool navegador = false;
    modal.On(QStringLiteral("TF_Fretes_CTRC"), [&](TForm&) {
        navegador = true;
        return mrCancel;
    });
    // The package call is a block that reports no affected rows; zero must still count as success.
    db->OnContaining(QStringLiteral("PKG_FRETE_CTRC.GERAR_FRETE")).Affects(0);
    QString peso, itens;
    modal.On(QStringLiteral("TF_GerarFrete"), [&](TForm& form) {
        auto& g = static_cast<TF_GerarFrete&>(form);
        peso = g.ed_PesoNotas->Text();
        itens = g.ed_QtdeItens->Text();
        EXPECT_EQ(g.Caption(), "Gerar Frete");
        EXPECT_EQ(g.rg_QuemPaga->ItemIndex(), 1); // the load list's freight is not 'E'
        g.ed_Transportadora->Text(QStringLiteral("7"));
        // Cleared just before the button, so the key rows read below come from this generation and
        // not from opening the windows.
        db->ClearLog();
        g.b_GerarFrete->Click();
        return g.ModalResult();
    });
    db->OnDataSet(QStringLiteral("Q_VerificaFreteCTRC")).ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)});
    n->b_Exportacao_Frete->Click();
    // The query answers 250.5 kilos and 3 items for each invoice, and the window adds up the two
    // selected ones: 501 with three decimals, and 6 items.
    EXPECT_EQ(peso, "501,000");
    EXPECT_EQ(itens, "6");
    const ExecutedStatement* gera = db->FindLast(QStringLiteral("PKG_FRETE_CTRC.GERAR_FRETE"));
    ASSERT_NE(gera, nullptr);
    EXPECT_EQ(gera->Param(QStringLiteral("sequencial_romaneio")), Variant(500.0));
    EXPECT_EQ(gera->Param(QStringLiteral("peso_nota")), Variant(501.0));
    EXPECT_EQ(gera->Param(QStringLiteral("sequencial_transportadora")), Variant(7.0));
    EXPECT_TRUE(navegador);
    EXPECT_TRUE(gera->Committed());
    QStringList chave1;
    // The key table is shared by several lists told apart by CHAVE. Here just the rows under key
    // 1, the selected invoices, are collected.
    for (const ExecutedStatement* e : db->FindAll(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")))
        if (e->Param(QStringLiteral("CHAVE")) == Variant(1)) chave1 << e->Param(QStringLiteral("DADOS")).ToString();
    EXPECT_EQ(chave1, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(n->Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")), Variant(2.0)); // back on its row
    EXPECT_EQ(n->b_Exportacao_Frete->Caption(), "CTRC");
    n->Close();
}

// Automatic freight: the weight and the freight come from the load list's orders (the
// freight as their sum, which the package expects), the freight type from the automatic
// group and no price entry.
TEST_F(NotaFaturada, AutomaticFreightGenerationSendsTheOrdersWeightAndFreightSum)
{
    RoteiroDaAbertura();
    MostraComFreteNotaFaturada(db, n, true);
    n->Q_Nota_Fiscal.First();
    n->DBGrid1->SelectedRows.CurrentRowSelected(true); // invoice 1, order 10
    n->Q_Nota_Fiscal.Last();
    n->DBGrid1->SelectedRows.CurrentRowSelected(true); // invoice 2, order 20
    db->OnContaining(QStringLiteral("t.calcula_frete_automatico")).Returns({Col("CALCULA_FRETE_AUTOMATICO", ftFloat)}, {{1.0}});
    // This weight differs from that of the orders on purpose. The 1200.5 expected in the call
    // shows that the automatic path takes the orders' figure and not 250.5 twice.
    db->OnDataSet(QStringLiteral("Q_Peso")).Returns({Col("PESO_NOTA", ftFloat), Col("QTDE_ITENS", ftFloat)}, {{250.5, 3.0}});
    // Both order rows repeat the same totals, so they must be taken once: 950 and 1200.5 are
    // expected in the call, not 1900 and 2401.
    db->OnDataSet(QStringLiteral("Q_FretePedidoAutomatico"))
        .Returns({Col("SEQUENCIAL_TRANSPORTADORA", ftFloat), Col("SEQUENCIAL_PEDIDO", ftFloat), Col("PESO_BRUTO_TOTAL", ftFloat),
                  Col("VALOR_FRETE_TOTAL", ftFloat)},
                 {{8.0, 10.0, 1200.5, 950.0}, {8.0, 20.0, 1200.5, 950.0}});
    db->OnDataSet(QStringLiteral("Q_Transportadora"))
        .Returns({Col("RAZAO_SOCIAL", ftString, 60), Col("ACEITA_OBS_SUBCONTRATO", ftFloat)}, {{QStringLiteral("TRANSPORTES RAPIDO"), 1.0}});
    db->OnDataSet(QStringLiteral("Q_Remetente")).Returns({Col("ID_ENTIDADE", ftFloat)}, {{31.0}});
    db->OnDataSet(QStringLiteral("Q_Entidade")).Returns({Col("NOME", ftString, 60), Col("UF", ftString, 2)}, {{QStringLiteral("FRIGORIFICO DEMO"), QStringLiteral("MS")}});
    db->OnContaining(QStringLiteral("PKG_FRETE_CTRC.GERAR_FRETE")).Affects(0);
    db->OnDataSet(QStringLiteral("Q_Empresa")).ReturnsNothing({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 60)});
    db->OnContaining(QStringLiteral("LEFT JOIN NORVA_MAT.FORNECEDOR F ON P.FORNECEDOR_FRETE")).ReturnsNothing({Col("UTILIZA_CTE", ftFloat)});
    db->OnDataSet(QStringLiteral("Q_Fretes")).ReturnsNothing({Col("ID_FRETE_CTRC", ftFloat), Col("SITUACAO", ftString, 1)});
    db->OnContaining(QStringLiteral("NO_INSERT")).Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{0.0, 0.0, 0.0}});
    modal.On(QStringLiteral("TF_Fretes_CTRC"), [&](TForm&) { return mrCancel; });
    bool manualOculto = false, remetenteFixo = false;
    QString transportadora;
    modal.On(QStringLiteral("TF_GerarFrete"), [&](TForm& form) {
        auto& g = static_cast<TF_GerarFrete&>(form);
        manualOculto = !g.gb_Manual->Visible() && g.gb_Automatico->Visible();
        remetenteFixo = !g.ed_Entidade->Enabled() && g.ed_Entidade->Text() == QLatin1String("31");
        transportadora = g.l_Transportadora->Caption();
        EXPECT_EQ(g.rg_TipoFrete->ItemIndex(), 0); // "Carne"
        // The selected position counts from zero and the package's freight type from one, so
        // position 2 is sent as 3.
        g.rg_TipoFrete->ItemIndex(2);              // "Sebo"
        // Both groups get a value, 9 and 4, although just the automatic one is visible. Seeing 9
        // in the call shows which group was read.
        g.ed_NaturezaAutomatico->Text(QStringLiteral("9"));
        g.ed_NaturezaManual->Text(QStringLiteral("4"));
        db->ClearLog();
        g.b_GerarFrete->Click();
        return g.ModalResult();
    });
    db->OnDataSet(QStringLiteral("Q_VerificaFreteCTRC")).ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat)});
    n->b_Exportacao_Frete->Click();
    EXPECT_TRUE(manualOculto);
    EXPECT_TRUE(remetenteFixo);
    EXPECT_EQ(transportadora, "TRANSPORTES RAPIDO");
    // Key 0 carries the orders, 10 and 20, beside the invoices under key 1 in the same table.
    EXPECT_EQ(db->ClausulaIn(0), std::vector<Variant>({Variant(10.0), Variant(20.0)}));
    const ExecutedStatement* gera = db->FindLast(QStringLiteral("PKG_FRETE_CTRC.GERAR_FRETE"));
    ASSERT_NE(gera, nullptr);
    const std::pair<const char*, Variant> esperados[] = {
        {"sequencial_romaneio", Variant(500.0)}, {"id_entidade_remetente", Variant(31.0)}, {"id_preco_frete", Variant(0.0)},
        {"id_natureza_carga", Variant(9.0)}, {"quem_paga", Variant(1.0)}, {"sequencial_transportadora", Variant(8.0)},
        {"considerar_peso", Variant(1200.5)}, {"valor_frete", Variant(950.0)}, {"peso_nota", Variant(1200.5)}, {"tipo_frete", Variant(3.0)}};
    for (const auto& [nome, valor] : esperados) EXPECT_EQ(gera->Param(QString::fromUtf8(nome)), valor) << nome;
    n->Close();
}

// A carrier that is not a number stops the generation with the conversion error once the
// invoices are under key 1, before the package is called.
TEST_F(NotaFaturada, ANonNumericCarrierStopsWithTheConversionErrorBeforeThePackageCall)
{
    RoteiroDaAbertura();
    MostraComFreteDaNotaCorrente(db, n);
    modal.On(QStringLiteral("TF_GerarFrete"), [&](TForm& form) {
        auto& g = static_cast<TF_GerarFrete&>(form);
        // The empty field is tried as well: it is not treated as zero or as no carrier, but fails
        // in the conversion just like letters do.
        for (const char* texto : {"TRANSP", ""}) {
            g.ed_Transportadora->Text(QString::fromUtf8(texto));
            db->ClearLog();
            EXPECT_THROW(g.b_GerarFrete->Click(), EConvertError) << texto;
            // One invoice is selected, so exactly one key row has been written when the conversion
            // fails. This fixes the order of the steps: keys first, then the carrier, then the
            // package.
            EXPECT_EQ(db->Count(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")), 1) << texto;
            EXPECT_EQ(db->Count(QStringLiteral("GERAR_FRETE")), 0) << texto;
        }
        return mrCancel;
    });
    n->b_Exportacao_Frete->Click();
    n->Close();
}

// The package's block commits by itself: a failing package leaves the window open, and the
// invoices written under key 1 stay there.
TEST_F(NotaFaturada, AFailingFreightGenerationKeepsTheWindowOpenAndTheKeyRows)
{
    RoteiroDaAbertura();
    MostraComFreteDaNotaCorrente(db, n);
    db->OnContaining(QStringLiteral("PKG_FRETE_CTRC.GERAR_FRETE")).Fails(QStringLiteral("ORA-20010: Sem tabela de frete"));
    modal.On(QStringLiteral("TF_GerarFrete"), [&](TForm& form) {
        auto& g = static_cast<TF_GerarFrete&>(form);
        g.ed_Transportadora->Text(QStringLiteral("7"));
        EXPECT_THROW(g.b_GerarFrete->Click(), EDatabaseError);
        // The window gets no result when the package fails, so the user can change the entries and
        // try again.
        EXPECT_EQ(g.ModalResult(), mrNone);
        return mrCancel;
    });
    n->b_Exportacao_Frete->Click();
    // The key row was complete before the package call, and the failing block does not take it
    // back. The next check shows that no transaction is left open either.
    EXPECT_FALSE(db->FindLast(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN"))->RolledBack());
    EXPECT_FALSE(n->Q_Nota_Fiscal.Database().InTransaction());
    // Without automatic freight the orders are not put under key 0.
    EXPECT_EQ(db->Count(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")), 1);
    n->Close();
}

TEST_F(NotaFaturada, EditarCTRCBrowsesTheLoadListsBillsFromTheFirstBillsDateToToday)
{
    Abre();
    // The bills are returned with the later date first, so the test can tell the first row from
    // the earliest date: the range starts on the 10th and not on the 1st.
    db->OnDataSet(QStringLiteral("Q_FreteCTRC"))
        .Returns({Col("ID_FRETE_CTRC", ftFloat), Col("SITUACAO", ftString, 1), Col("NUMERO_CTRC", ftFloat),
                  Col("CODIGO_EMPRESA", ftFloat), Col("DATA_EMISSAO", ftDateTime), Col("DATA_FECHAMENTO_FRETE", ftDateTime)},
                 {{7.0, QStringLiteral("I"), 9001.0, 3.0, EncodeDate(2026, 12, 10), Variant()},
                  {8.0, QStringLiteral("P"), 9002.0, 3.0, EncodeDate(2026, 12, 1), Variant()}});
    db->OnDataSet(QStringLiteral("Q_Fretes"))
        .Returns({Col("ID_FRETE_CTRC", ftFloat), Col("NUMERO_CTRC", ftFloat), Col("SITUACAO", ftString, 1),
                  Col("CODIGO_EMPRESA", ftFloat), Col("DATA_EMISSAO", ftDateTime), Col("SEQUENCIAL_NOTA_SAIDA", ftFloat),
                  Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("NOTA_SAIDA", ftFloat)},
                 {{7.0, 9001.0, QStringLiteral("I"), 3.0, EncodeDate(2026, 12, 10), 1.0, 500.0, 123.0},
                  {8.0, 9002.0, QStringLiteral("P"), 3.0, EncodeDate(2026, 12, 1), 2.0, 500.0, 124.0}});
    db->OnContaining(QStringLiteral("LEFT JOIN NORVA_MAT.FORNECEDOR F ON P.FORNECEDOR_FRETE"))
        .Returns({Col("UTILIZA_CTE", ftFloat), Col("IDENTIFICACAO_AMBIENTE_CTE", ftFloat)}, {{0.0, 0.0}});
    db->OnDataSet(QStringLiteral("Q_Empresa")).Returns({Col("CODIGO_EMPRESA", ftFloat), Col("RAZAO_SOCIAL", ftString, 60)},
                                                       {{3.0, QStringLiteral("TRANSPORTES DO GRUPO")}});
    db->OnContaining(QStringLiteral("NO_INSERT")).Returns({"NO_INSERT", "NO_UPDATE", "NO_DELETE"}, {{0.0, 0.0, 0.0}});
    bool editar = false;
    QString ultimaLinha;
    TDateTime de, ate;
    Variant empresa;
    int linhas = 0;
    modal.On(QStringLiteral("TF_Fretes_CTRC"), [&](TForm& form) {
        auto& t = static_cast<TF_Fretes_CTRC&>(form);
        editar = t.editar_frete;
        // The last line of the query text is the condition the browser added for the load list;
        // the lines before it do not matter here.
        ultimaLinha = t.MainTable->SQL[t.MainTable->SQL.Count() - 1];
        de = t.AdrockDateTimeEdit1->Date();
        ate = t.AdrockDateTimeEdit2->Date();
        empresa = t.DBLookupComboBox1->KeyValue();
        linhas = t.Q_Fretes.RecordCount();
        EXPECT_TRUE(t.cbPendentes->Checked() && t.cbImpressos->Checked() && t.cbCancelados->Checked());
        EXPECT_EQ(t.Caption(), "Conhecimento de Transportes Rodoviário de Cargas");
        const QImage img = t.Widget()->grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QDir(PastaTelas()).filePath(QStringLiteral("fretes_ctrc.png"))));
        return mrCancel;
    });
    // Created directly instead of through the freight button, with the screen as its owner. As a
    // local it is destroyed before the screen is.
    TF_Nota_Faturada_CTRC d(n);
    d.SpeedButton2->Click();
    EXPECT_TRUE(editar);
    EXPECT_EQ(ultimaLinha, "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ");
    EXPECT_EQ(de, EncodeDate(2026, 12, 10)); // the first bill the query returns
    EXPECT_EQ(ate, EncodeDate(2026, 12, 16));
    EXPECT_EQ(empresa, Variant(3.0));
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(db->FindLast(QStringLiteral("FRETE_CTRC f"))->Param(QStringLiteral("sequencial_romaneio")), Variant(500.0));
    const ExecutedStatement* fretes = db->FindLast(QStringLiteral("FROM NORVA_PEC.FRETE_CTRC FR"));
    ASSERT_NE(fretes, nullptr);
    EXPECT_EQ(fretes->Param(QStringLiteral("SEQUENCIAL_ROMANEIO")), Variant(500.0));
    // Each checked situation box sends its letter, so the box for cancelled bills, checked above,
    // arrives here as "C".
    EXPECT_EQ(fretes->Param(QStringLiteral("CANCELADOS")), Variant(QStringLiteral("C")));
    EXPECT_EQ(fretes->Param(QStringLiteral("EMPRESA")), Variant(3.0));
}

TEST_F(NotaFaturada, GridLettersFollowTheSituationAndAMarkedRowIsWhite)
{
    // One invoice for each situation, in the order of the colours listed below, so the row index
    // picks the situation.
    Notas({Nota(1, 121, "G"), Nota(2, 122, "I"), Nota(3, 123, "C"), Nota(4, 124, "R")});
    Abre();
    const std::pair<int, TColor> casos[] = {{0, clGreen}, {1, clBlack}, {2, clGray}, {3, TColor(10853917)}};
    for (const auto& [linha, cor] : casos) {
        SCOPED_TRACE(linha);
        const TCellStyle c = n->DBGrid1->CellStyle(linha, 1);
        EXPECT_EQ(c.FontColor, cor);
        EXPECT_TRUE(c.DefaultDrawn);
    }
    // A click with Ctrl on row 2 marks it. The selection overrides the grey of a cancelled
    // invoice, while row 3, which is not marked, keeps the colour of its situation.
    n->DBGrid1->ClickCell(2, 1, ssCtrl); // marks the cancelled invoice
    EXPECT_EQ(n->DBGrid1->CellStyle(2, 1).FontColor, clWhite);
    EXPECT_EQ(n->DBGrid1->CellStyle(3, 1).FontColor, TColor(10853917));
}
