// The duplicata editions on the billed-invoice form's dot-matrix page (Rudelva, Lisquena)
// on the scripted database and the recording printer: every cell, the special conditions
// asked once per run, the mark only for a confirmed job, the index factor, the masks.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/core/DateTime.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "platform/print/PortService.h"
#include "support/SaidaNaFila.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace {

// Flattens a job into one string per recorded call, "line,column,font,text", so a whole page can
// be compared with a list. An empty font leaves two commas together, as in "9,7,,DEZEMBRO". The
// text comes last, so its own commas, as in "  3.145,00", do not shift the other parts.
QStringList CelulasDoTrabalho(const TPrintJob& job)
{
    QStringList r;
    // Font and text go in through one two-argument arg() call. Qt fills both in a single pass, so
    // a percent sign in the printed text, such as "2,50% AO MES", is not searched for further
    // place markers.
    for (const TRDChamada& c : job.Chamadas())
        r << QStringLiteral("%1,%2,%3,%4").arg(c.linha).arg(c.coluna).arg(c.fonte.ToString(), c.texto);
    return r;
}

// The filler of the amount in words, which takes three rows of 43 characters. "DOIS MIL REAIS "
// has 15 characters and is followed by 28 asterisks; rows without words are 43 asterisks.
QString Asteriscos(int n) { return QString(n, QLatin1Char('*')); }

// Column layout of the Rudelva title query. Rows are matched to it by position alone, so a column
// added or moved here needs the same change in TituloRudelva, which supplies its 22 values in this
// order.
const std::vector<Col>& ColunasRudelva()
{
    static const std::vector<Col> c = {
        Col("sequencial_titulo_receber", ftFloat), Col("numero_titulo", ftString), Col("data_emissao", ftDateTime),
        Col("data_vencimento", ftDateTime), Col("valor", ftFloat), Col("desconto", ftFloat), Col("data_desconto", ftDateTime),
        Col("descricao_especie_cobranca", ftString), Col("razao_social", ftString), Col("ENDERECO", ftString),
        Col("cep", ftString), Col("cgc", ftString), Col("tipo_pessoa", ftString), Col("inscricao_estadual", ftString),
        Col("praca_pagamento", ftString), Col("bairro_cobranca", ftString), Col("descricao", ftString), Col("uf", ftString),
        Col("representante", ftString), Col("banco", ftString), Col("abatimento", ftFloat), Col("nota_dia_saida", ftString)};
    return c;
}

// One row for ColunasRudelva. The parameters are what the tests vary: the due date against the
// fixed issue date of 16/12/2026, the rebate, and the tax number. The amount is 3145 throughout,
// so the expected words stay the same.
std::vector<Variant> TituloRudelva(double seq, const char* numero, TDateTime vencimento, double abatimento,
                                   const char* cgc = "33666999000127")
{
    return {seq, numero, EncodeDate(2026, 12, 16), vencimento, 3145.0, 0.0, Variant(Null), "CARTEIRA",
            "SUPERMERCADO BOA COMPRA LTDA", "AV PRESIDENTE VARGAS 2100", "14026-000", cgc, "J", "110111222113",
            "RUA DA COBRANCA 10 - CEP.14026-100 - RIBEIRAO PRETO-SP", "CENTRO", "RIBEIRAO PRETO", "SP", "7 - JOAO VENDAS",
            "1 - BANCO DO BRASIL S.A.", abatimento, "16"};
}

// Ties the form's printer to a recorder and its queries to scripted answers. A test adds its title
// rows, and where needed the set-up answers and the dialog input, before it runs an edition;
// afterwards it reads the recorded jobs and the executed statements.
class DuplicataMatricial : public ::testing::Test {
public:
    void SetUp() override
    {
        form.RDPrintDup.SetSaida(rec);
        // Stands in for the printer set-up dialog: each call uses up the first entry of respostas,
        // and an empty list confirms. With {false, true} the first title is refused, the second
        // confirmed, and any later one confirmed too.
        form.RDPrintDup.SetupHook = [this](TRDprint&) {
            // The answer is copied into a plain bool before the erase, because front() of a
            // std::vector<bool> yields a proxy into the vector and not a value of its own.
            const bool r = respostas.empty() || respostas.front();
            if (!respostas.empty()) respostas.erase(respostas.begin());
            return r;
        };
        db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Insert({{"CHAVE", 1}, {"NUMERO", 5000.0}});
        // A leftover under key 2. The Rudelva run has to clear it before storing its own titles,
        // or 7777 would show up beside 8000 and 8001 in the first test's ClausulaIn(2) check.
        db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Insert({{"CHAVE", 2}, {"NUMERO", 7777.0}});
        db->OnContaining(QStringLiteral("SELECT DISTINCT R.SEQUENCIAL_TITULO_RECEBER"))
            .Returns({Col("SEQUENCIAL_TITULO_RECEBER", ftFloat)}, {{8000.0}, {8001.0}});
        // Each mark reports one affected row. No table is changed by it, which is why Marcados
        // looks at the statements themselves.
        db->OnContaining(QStringLiteral("SET tr.situacao_duplicata = 'I'")).Affects(1);
        // The general answer has the columns but no rows, so a title without remarks still gets a
        // well-formed empty result. The answer bound to 8000 below is the exception to it; 8001
        // falls back to this one.
        db->OnDataSet(QStringLiteral("Q_Titulo_Observacao"))
            .Returns({Col("id_titulo_receber_observacao", ftFloat), Col("sequencial_titulo_receber", ftFloat),
                      Col("Observacao1", ftString), Col("observacao2", ftString), Col("observacao3", ftString),
                      Col("observacao4", ftFloat)},
                     {});
        db->OnDataSet(QStringLiteral("Q_Titulo_Observacao"))
            .WhenParam(QStringLiteral("sequencial_titulo_receber"), 8000.0)
            .Returns({Col("id_titulo_receber_observacao", ftFloat), Col("sequencial_titulo_receber", ftFloat),
                      Col("Observacao1", ftString), Col("observacao2", ftString), Col("observacao3", ftString),
                      Col("observacao4", ftFloat)},
                     {{1.0, 8000.0, "A", "OBS2", "OBS3", 12.34}});
        // Only title 8000 is covered by a commercial agreement. Together with a rebate of 12.5
        // this gives the cell "R$ 12,5 REF. ACORDO COMERCIAL".
        const std::vector<Col> acordo = {Col("sequencial_titulo_receber", ftFloat)};
        db->OnContaining(QStringLiteral("ic.campo_modificacao = 'A'")).ReturnsNothing(acordo);
        db->OnContaining(QStringLiteral("ic.campo_modificacao = 'A'"))
            .WhenParam(QStringLiteral("p_sequencial_titulo_receber"), 8000.0)
            .Returns(acordo, {{8000.0}});
        // Only title 8001 belongs to a rural property. Its five values differ from the customer's,
        // so a cell that still shows customer data on that duplicata is noticed.
        const std::vector<Col> rural = {Col("inscricao_produtor", ftString), Col("endereco", ftString), Col("cidade", ftString),
                                        Col("cep", ftString), Col("uf", ftString)};
        db->OnContaining(QStringLiteral("NORVA_COOP.PROPRIEDADE_RURAL")).ReturnsNothing(rural);
        db->OnContaining(QStringLiteral("NORVA_COOP.PROPRIEDADE_RURAL"))
            .WhenParam(QStringLiteral("p_sequencial_titulo_receber"), 8001.0)
            .Returns(rural, {{"P-123", "ESTRADA DO SITIO KM 5", "JARDINOPOLIS", "14680-000", "MG"}});
    }
    void TitulosRudelva(const ScriptRows& rows)
    {
        db->OnDataSet(QStringLiteral("Q_Impressao_Duplicata")).Returns(ColunasRudelva(), rows);
    }
    // Collects the title key bound to each executed update of situacao_duplicata. An empty result
    // means that no mark was attempted, and a title marked twice would appear twice.
    std::vector<Variant> Marcados() const
    {
        std::vector<Variant> r;
        for (const ExecutedStatement* s : db.Handle()->FindAll(QStringLiteral("SET tr.situacao_duplicata = 'I'")))
            r.push_back(s->Param(QStringLiteral("p_sequencial_titulo_receber")));
        return r;
    }

    // Declared before the form on purpose of order: members are built from top to bottom and
    // destroyed in reverse, so the scripted database exists before the form and outlives it.
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TF_Nota_Faturada form{nullptr};
    TF_Nota_Faturada* ptr = &form;
    // Shared with the form's printer, so the test can still read the jobs after the edition has
    // returned.
    std::shared_ptr<TRDGravador> rec = std::make_shared<TRDGravador>();
    std::vector<bool> respostas;
};

} // namespace

TEST_F(DuplicataMatricial, RudelvaPrintsEveryCellOfEachTitleAndMarksTheConfirmedOnes)
{
    const TDateTime emissao = EncodeDate(2026, 12, 16);
    // The two rows take opposite branches: the first falls due 28 days after issue and has a
    // rebate, the second falls due on the issue date itself and has none.
    TitulosRudelva({TituloRudelva(8000, "1500-1", EncodeDate(2027, 1, 13), 12.5), TituloRudelva(8001, "1500-2", emissao, 0)});
    // One answer is scripted for two titles. The edition builds the whole sentence in cond from
    // it, and both duplicatas use that sentence.
    dialogs.ExpectInput(QStringLiteral("Condições Especiais"), QStringLiteral("2,50%"));
    ImpressaoDuplicataRudelva(ptr);

    EXPECT_EQ(db->ClausulaIn(2), (std::vector<Variant>{Variant(8000.0), Variant(8001.0)})) << "key 2 holds this run's titles";
    ASSERT_EQ(rec->trabalhos.size(), 2u) << "one job per duplicata";
    const QString cond = QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2,50% AO MES");
    const QString praca = QStringLiteral("RUA DA COBRANCA 10 - CEP.14026-100 - RIBEIRAO PRETO-SP");
    const QStringList esperado = {
        "7,56,,16 DE DEZEMBRO DE 2026", "9,7,,DEZEMBRO", "9,22,,2026", "11,29,comp17,1500-1", "11,38,,R$",
        "11,41,,  3.145,00", "11,53,comp17,1500-1", "11,62,comp12,13/01/2027", "13,36,comp17,R$ 12,5 REF. ACORDO COMERCIAL",
        "14,38,comp17," + cond, QStringLiteral("14,%1,, ").arg(40 + cond.size()), "15,39,,SUPERMERCADO BOA COMPRA LTDA",
        "16,39,,AV PRESIDENTE VARGAS 2100", "17,39,,RIBEIRAO PRETO", "17,66,comp17,14026-000", "17,77,comp17,SP ",
        "18,39,comp17," + praca, QStringLiteral("18,%1,,").arg(39 + praca.size()), "19,39,comp17,CENTRO",
        "20,39,comp17,33.666.999/0001-27", "20,66,comp17,110111222113",
        "22,38,,TRES MIL CENTO E QUARENTA E CINCO REAIS ***", "23,38,," + Asteriscos(43), "24,38,," + Asteriscos(43),
        "31,29,,16", "32,29,,CARTEIRA", "33,29,,REPRESENTANTE.: 7 - JOAO VENDAS",
        "13,2,,A", "13,5,,OBS2", "13,13,,OBS3", "13,17,,     12,34"};
    EXPECT_EQ(CelulasDoTrabalho(rec->trabalhos[0]), esperado);

    // The second: due on presentation, no rebate, and the rural property in place of the customer.
    const QStringList segundo = CelulasDoTrabalho(rec->trabalhos[1]);
    for (const char* c : {"11,62,comp12,C/Apresen.", "16,39,,ESTRADA DO SITIO KM 5", "17,39,,JARDINOPOLIS",
                          "17,66,comp17,14680-000", "17,77,comp17,MG ", "20,66,comp17,P-123"})
        EXPECT_TRUE(segundo.contains(QString::fromUtf8(c))) << c;
    for (const QString& c : segundo) EXPECT_FALSE(c.startsWith(QStringLiteral("13,"))) << c.toStdString();
    EXPECT_EQ(Marcados(), (std::vector<Variant>{Variant(8000.0), Variant(8001.0)}));
    EXPECT_TRUE(form.VerificouCondEspeciais);
    EXPECT_EQ(form.CondEspeciais, cond);
    EXPECT_EQ(form.Q_Titulo_Observacao.SQL.Lines(), SqlObservacaoTituloRudelva())
        << "the remarks are read through the form's own query, left on its new SQL";
    // The comparison runs to the end of the statement, so an ORDER BY added after the where clause
    // fails here. simplified() makes line breaks and indentation irrelevant.
    EXPECT_EQ(form.Q_Titulo_Observacao.SQL.Text().simplified(),
              QStringLiteral("select id_titulo_receber_observacao, sequencial_titulo_receber, observacao1, observacao2, observacao3, "
                             "observacao4 from NORVA_FIN.TITULO_RECEBER_OBSERVACAO where sequencial_titulo_receber = :sequencial_titulo_receber"))
        << "the remark rows come in the database's order";
}

// A printer that fails as the job of a confirmed duplicata is closed: the title is marked
// already, the mark coming right after the set-up and before the job is closed.
TEST_F(DuplicataMatricial, RudelvaMarksAConfirmedTitleBeforeItsJobIsClosed)
{
    // Throws when the finished job is handed over, which is later than the set-up answer. That gap
    // is what lets the test see whether the mark was already executed.
    struct ImpressoraQueFalha : TRDSaida {
        void Imprimir(const TPrintJob&, const TRDprint&) override { throw Exception(QStringLiteral("impressora desligada")); }
    };
    form.RDPrintDup.SetSaida(std::make_shared<ImpressoraQueFalha>());
    TitulosRudelva({TituloRudelva(8000, "1500-1", EncodeDate(2027, 1, 13), 0), TituloRudelva(8001, "1500-2", EncodeDate(2027, 2, 12), 0)});
    // With the flag set, the edition takes the conditions as already asked and opens no input
    // dialog, so none is scripted.
    form.VerificouCondEspeciais = true;
    EXPECT_THROW(ImpressaoDuplicataRudelva(ptr), Exception);
    EXPECT_EQ(Marcados(), std::vector<Variant>{Variant(8000.0)}) << "the first title marked, the run stopped at its job";
}

TEST_F(DuplicataMatricial, RudelvaLeavesARefusedTitleGeneratedAndGoesOnWithTheNext)
{
    TitulosRudelva({TituloRudelva(8000, "1500-1", EncodeDate(2027, 1, 13), 0), TituloRudelva(8001, "1500-2", EncodeDate(2027, 2, 12), 0)});
    respostas = {false, true};
    // An answer of blanks alone counts as empty: the sentence is dropped as a whole, not printed
    // with a gap where the rate belongs.
    dialogs.ExpectInput(QStringLiteral("Condições Especiais"), QStringLiteral("   "));
    ImpressaoDuplicataRudelva(ptr);
    EXPECT_EQ(Marcados(), std::vector<Variant>{Variant(8001.0)});
    // The answer only decides the mark: both jobs are closed and go to the printer.
    ASSERT_EQ(rec->trabalhos.size(), 2u);
    EXPECT_TRUE(CelulasDoTrabalho(rec->trabalhos[1]).contains(QStringLiteral("14,38,comp17,"))) << "an empty answer, no conditions";
    EXPECT_TRUE(form.CondEspeciais.isEmpty());

    // Later calls of the same run do not ask again.
    ImpressaoDuplicataRudelva(ptr);
}

TEST_F(DuplicataMatricial, ATaxNumberWithoutDigitsEndsTheRunWithAConversionError)
{
    TitulosRudelva({TituloRudelva(8000, "1500-1", EncodeDate(2027, 1, 13), 0, "ISENTO")});
    form.VerificouCondEspeciais = true;
    EXPECT_THROW(ImpressaoDuplicataRudelva(ptr), EConvertError);
    // The tax number is converted before the update runs, so a title that cannot be printed stays
    // unmarked.
    EXPECT_TRUE(Marcados().empty());
}

// Because the digits pass through a number, leading zeros are lost and then padded back: the 13
// digits 1234567000195 become 01.234.567/0001-95, and ten digits are filled up to the eleven of a
// CPF. Text that is already masked comes out unchanged.
TEST(MascarasDuplicata, DigitsAreReadAsANumberAndMarked)
{
    struct Caso {
        const char* entrada;
        bool cnpj;
        const char* saida;
    };
    const Caso casos[] = {{"33.666.999/0001-27", true, "33.666.999/0001-27"}, {"33666999000127", true, "33.666.999/0001-27"},
                          {"1234567000195", true, "01.234.567/0001-95"},      {"123.456.789-09", false, "123.456.789-09"},
                          {"12345678909", false, "123.456.789-09"},           {"1234567890", false, "012.345.678-90"}};
    for (const Caso& c : casos) {
        // A fresh variable for each case, since the mask writes its result back into the argument.
        QString t = QString::fromUtf8(c.entrada);
        const QString r = c.cnpj ? MascaraCNPJ(t) : MascaraCPF(t);
        EXPECT_EQ(r, c.saida) << c.entrada;
        EXPECT_EQ(t, c.saida) << "stored back into the argument";
    }
    QString sem = QStringLiteral("ISENTO");
    EXPECT_THROW(MascaraCNPJ(sem), EConvertError);
    EXPECT_THROW(MascaraCPF(sem), EConvertError);
}

namespace {

// Layout of the Lisquena query, matched by position with the 23 values of TituloLisquena. It
// differs from the Rudelva order, with the issue date before the number, and keeps the title's
// value (valor_duplicata) apart from the invoice's (valor_nota_saida).
const std::vector<Col>& ColunasLisquena()
{
    static const std::vector<Col> c = {
        Col("sequencial_titulo_receber", ftFloat), Col("data_emissao", ftDateTime), Col("numero_titulo", ftString),
        Col("data_vencimento", ftDateTime), Col("desconto", ftFloat), Col("valor_duplicata", ftFloat),
        Col("data_desconto", ftDateTime), Col("mora_diaria", ftFloat), Col("sequencial_nota_saida", ftFloat),
        Col("nota_saida", ftFloat), Col("valor_nota_saida", ftFloat), Col("razao_social", ftString), Col("endereco", ftString),
        Col("cep", ftString), Col("cgc", ftString), Col("inscricao_estadual", ftString), Col("tipo_pessoa", ftString),
        Col("descricao", ftString), Col("uf", ftString), Col("endereco_cobranca", ftString), Col("praca_pagamento", ftString),
        Col("UF_Cobranca", ftString), Col("CEP_Cobranca", ftString)};
    return c;
}

// Due date and issue date are equal, so these titles print "C/Apresen.". The invoice total stays
// at 3145 whatever valor is, which shows which of the two amounts the index touches.
std::vector<Variant> TituloLisquena(double seq, const char* numero, double valor)
{
    const TDateTime emissao = EncodeDate(2026, 12, 16);
    return {seq, emissao, numero, emissao, 0.0, valor, Variant(Null), 1.5, 5000.0, 1500.0, 3145.0,
            "SUPERMERCADO BOA COMPRA LTDA", "AV PRESIDENTE VARGAS 2100", "14026-000", "33666999000127", "110111222113", "J",
            "RIBEIRAO PRETO", "SP", "RUA DA COBRANCA 10", "RIBEIRAO PRETO", "SP", "14026-100"};
}

} // namespace

TEST_F(DuplicataMatricial, LisquenaMultipliesTheValueAndItsWordsByTheIndexAndWritesNothing)
{
    db->OnDataSet(QStringLiteral("Q_Impressao_Duplicata_Lisquena"))
        .Returns(ColunasLisquena(), {TituloLisquena(8000, "1500-1", 1000), TituloLisquena(8001, "1500-2", 500)});
    const std::vector<Col> indice = {Col("valor_indice", ftFloat), Col("mascara", ftString), Col("descricao", ftString)};
    db->OnContaining(QStringLiteral("norva_fin.valor_indice")).ReturnsNothing(indice);
    // Only title 8000 has an index: 1000 x 2.0 prints as "  2.000,00" and in words as DOIS MIL
    // REAIS, while the invoice total beside it remains 3.145,00.
    db->OnContaining(QStringLiteral("norva_fin.valor_indice"))
        .WhenParam(QStringLiteral("p_sequencial_titulo_receber"), 8000.0)
        .Returns(indice, {{2.0, "0.00", "DOLAR"}});
    ImpressaoDuplicataLisquena(ptr);

    ASSERT_EQ(rec->trabalhos.size(), 2u);
    EXPECT_EQ(rec->eventos.mid(0, 2), (QStringList{"Abrir", "Setup:ok"})) << "set-up before the cells";
    const QStringList esperado = {
        "7,39,,16 DE DEZEMBRO DE 2026", "12,3,,R$", "12,5,,  3.145,00", "12,16,,1500", "12,28,,R$", "12,30,,  2.000,00",
        "12,41,,1500-1", "12,53,comp12,C/Apresen.", "14,28,,0", "14,43,comp12,_", "14,50,comp12,_",
        "18,27,,SUPERMERCADO BOA COMPRA LTDA", "19,27,,RUA DA COBRANCA 10", "20,27,,RIBEIRAO PRETO", "20,63,comp17,SP ",
        "21,27,,RIBEIRAO PRETO", "21,63,comp17,14026-100", "22,27,comp17,33.666.999/0001-27", "22,59,comp17,110111222113",
        "24,28,,DOIS MIL REAIS " + Asteriscos(28), "25,28,," + Asteriscos(43), "26,28,," + Asteriscos(43), "30,27,, 1,50",
        "32,23,,16", "32,29,,12", "32,35,,2026"};
    EXPECT_EQ(CelulasDoTrabalho(rec->trabalhos[0]), esperado);
    EXPECT_TRUE(CelulasDoTrabalho(rec->trabalhos[1]).contains(QStringLiteral("12,30,,    500,00"))) << "no index row: factor 1";
    // The words follow the same factor: "QUINHENTOS REAIS " has 17 characters, and 26 asterisks
    // fill the row to 43.
    EXPECT_TRUE(CelulasDoTrabalho(rec->trabalhos[1]).contains(QStringLiteral("24,28,,QUINHENTOS REAIS ") + Asteriscos(26)));
    EXPECT_TRUE(Marcados().empty());
    EXPECT_EQ(db->Count(QStringLiteral("UPDATE")), 0);
}

TEST_F(DuplicataMatricial, LisquenaButcherRowsWithoutTitlesPrintTheirValueOnKeyZeroWithFactorOne)
{
    // A leftover invoice under key 0, which must be gone after the run; only 5000, the
    // sequencial_nota_saida of the row below, may remain.
    db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Insert({{"CHAVE", 0}, {"NUMERO", 4000.0}});
    db->OnDataSet(QStringLiteral("Q_Impressao_Duplicata_Lisquena")).ReturnsNothing(ColunasLisquena());
    // With no titled rows, a count above zero here sends the edition to Q_DuplicataSemTitulo.
    db->OnDataSet(QStringLiteral("Q_VerificaMarchant")).Returns({Col("QUANTIDADE", ftFloat)}, {{1.0}});
    form.Q_DuplicataSemTitulo.SQL.Text(QStringLiteral("select * from duplicatas_sem_titulo nf where 1 = 1"));
    const TDateTime emissao = EncodeDate(2026, 12, 16);
    // These rows have no title key, no billing address and no separate invoice total. The single
    // valor therefore fills both amount cells, and the customer's own address and CEP take the
    // place of the billing ones.
    db->OnContaining(QStringLiteral("duplicatas_sem_titulo"))
        .Returns({Col("data_emissao", ftDateTime), Col("numero_titulo", ftString), Col("data_vencimento", ftDateTime),
                  Col("desconto", ftFloat), Col("valor", ftFloat), Col("data_desconto", ftDateTime),
                  Col("sequencial_nota_saida", ftFloat), Col("nota_saida", ftFloat),
                  Col("razao_social", ftString), Col("endereco", ftString), Col("cep", ftString), Col("cgc", ftString),
                  Col("inscricao_estadual", ftString), Col("descricao", ftString), Col("uf", ftString)},
                 {{emissao, "1500", emissao + 28, 0.0, 3145.0, Variant(Null), 5000.0, 1500.0, "SUPERMERCADO BOA COMPRA LTDA",
                   "AV PRESIDENTE VARGAS 2100", "14026-000", "33666999000127", "110111222113", "RIBEIRAO PRETO", "SP"}});
    ImpressaoDuplicataLisquena(ptr);

    EXPECT_EQ(db->ClausulaIn(0), std::vector<Variant>{Variant(5000.0)}) << "key 0 is this run's invoices";
    ASSERT_EQ(rec->trabalhos.size(), 1u);
    const QStringList cel = CelulasDoTrabalho(rec->trabalhos[0]);
    for (const char* c : {"12,5,,  3.145,00", "12,30,,  3.145,00", "19,27,,AV PRESIDENTE VARGAS 2100", "21,63,comp17,14026-000",
                          "22,27,comp17,33.666.999/0001-27"})
        EXPECT_TRUE(cel.contains(QString::fromUtf8(c))) << c;
    EXPECT_EQ(db->Count(QStringLiteral("norva_fin.valor_indice")), 0) << "no title, no index";
}

TEST_F(DuplicataMatricial, LisquenaReadsTheFormsOwnQueryAndKeepsItsSqlAfterTheButcherBranch)
{
    // The form's design SQL, whatever it is, is what the edition opens.
    const QString propria = QStringLiteral("select * from duplicatas_lisquena_da_tela");
    // The scripted rows answer only to this text, so a job can appear only if the edition opens
    // the query with the SQL it finds there.
    form.Q_Impressao_Duplicata_Lisquena.SQL.Text(propria);
    db->OnContaining(QStringLiteral("duplicatas_lisquena_da_tela")).Returns(ColunasLisquena(), {TituloLisquena(8000, "1500-1", 1000)});
    // No index row, so the factor is 1 and 1000 prints as "  1.000,00".
    db->OnContaining(QStringLiteral("norva_fin.valor_indice"))
        .ReturnsNothing({Col("valor_indice", ftFloat), Col("mascara", ftString), Col("descricao", ftString)});
    ImpressaoDuplicataLisquena(ptr);
    ASSERT_EQ(rec->trabalhos.size(), 1u);
    EXPECT_TRUE(CelulasDoTrabalho(rec->trabalhos[0]).contains(QStringLiteral("12,30,,  1.000,00")));
    EXPECT_TRUE(form.Q_Impressao_Duplicata_Lisquena.Active());

    // A butcher load list without titles prints from the form's duplicatas without titles;
    // the Lisquena query keeps its own SQL for the next run.
    db->OnContaining(QStringLiteral("duplicatas_lisquena_da_tela")).ReturnsNothing(ColunasLisquena());
    db->OnDataSet(QStringLiteral("Q_VerificaMarchant")).Returns({Col("QUANTIDADE", ftFloat)}, {{1.0}});
    form.Q_DuplicataSemTitulo.SQL.Text(QStringLiteral("select * from duplicatas_sem_titulo nf where 1 = 1"));
    db->OnContaining(QStringLiteral("duplicatas_sem_titulo")).Returns(ColunasLisquena(), {TituloLisquena(0, "1500", 3145)});
    ImpressaoDuplicataLisquena(ptr);
    // The recorder keeps the first run's job, so the butcher run adds exactly one.
    EXPECT_EQ(rec->trabalhos.size(), 2u);
    EXPECT_EQ(form.Q_Impressao_Duplicata_Lisquena.SQL.Text().trimmed().toStdString(), propria.toStdString());
}

// The Rudelva duplicatas printed on a port that names a CUPS raw queue of a private
// cupsd: each job reaches the device as the page model's ESC/P bytes, and no lp is
// started (PATH empty).
TEST_F(DuplicataMatricial, RudelvaReachesARealRawQueueByteForByte)
{
    CupsTestServer servidor;
    // A machine where cupsd cannot start skips the test instead of failing it.
    if (!servidor.Start()) GTEST_SKIP() << "cupsd não pôde iniciar: " << servidor.Why().toStdString();
    PortasNaFilaCrua portas;
    ASSERT_TRUE(portas.Pronta());
    auto saida = std::make_shared<TSaidaNaFila>(rec, servidor);
    form.RDPrintDup.SetSaida(saida);
    TitulosRudelva({TituloRudelva(8000, "1500-1", EncodeDate(2027, 1, 13), 12.5), TituloRudelva(8001, "1500-2", EncodeDate(2026, 12, 16), 0)});
    dialogs.ExpectInput(QStringLiteral("Condições Especiais"), QStringLiteral("2,50%"));
    ImpressaoDuplicataRudelva(ptr);
    ASSERT_EQ(saida->Trabalhos, 2) << "one job per duplicata";
    // Makes sure the model bytes hold a real page; without this, two empty buffers would pass the
    // comparison that follows.
    ASSERT_TRUE(saida->Modelo.contains("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(saida->Recebido, saida->Modelo);
    EXPECT_EQ(Marcados(), (std::vector<Variant>{Variant(8000.0), Variant(8001.0)}));
}
