// The boleto editions on the scripted database and the recording printer: every cell of
// the five forms, the bank numbers and when they commit, the Bradesco fee and the
// cooperative's invoice list.
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/print/RDprint.h"
#include "platform/print/RecordingBackend.h"
#include "printing/boleto/ImpressaoBoleto.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace {

// Column order is a contract with Titulo, whose values fill these columns by position: a column
// added, moved or dropped here needs the same change there. The static vector is built once, so
// the returned reference stays valid for the whole run.
const std::vector<Col>& ColunasBoleto()
{
    static const std::vector<Col> c = {
        Col("numero_primeiro_boleto", ftFloat), Col("sequencial_titulo_receber", ftFloat), Col("DATA_VENCIMENTO", ftDateTime),
        Col("DATA_EMISSAO", ftDateTime), Col("NUMERO_TITULO", ftString), Col("VALOR", ftFloat), Col("CIDADE", ftString),
        Col("ENDERECO", ftString), Col("BAIRRO", ftString), Col("CEP", ftString), Col("MORA_DIARIA", ftFloat),
        Col("CNPJ", ftString), Col("NOME_CGC_CLIENTE", ftString), Col("CODIGO_CLIENTE_REPRESENTANTE", ftString),
        Col("MORA", ftFloat), Col("VALOR_DESCONTO", ftFloat), Col("DATA_DESCONTO", ftDateTime),
        Col("VALOR_MINIMO_BOLETO", ftFloat), Col("TAXA_ADICIONAL", ftFloat), Col("observacao_especie", ftString),
        Col("RAZAO_SOCIAL", ftString), Col("CNPJ_CLIENTE", ftString), Col("UF", ftString), Col("CODIGO_CLIENTE", ftFloat),
        Col("CODIGO_REPRESENTANTE", ftFloat)};
    return c;
}

// A scripted title row, with the fields the tests vary as parameters and the rest fixed. The fixed
// values surface in the expected cells: the daily charge 1.5 as "R$ 1,50", the discount 10.0 as
// "R$ 10,00", the fee 2.5 as "2,50". `primeiro` is the first bank number of the run, not this
// title's own, so rows of one run carry the same value.
std::vector<Variant> Titulo(double primeiro, double seq, const char* numero, double valor, double minimo = 50)
{
    return {primeiro, seq, EncodeDate(2027, 1, 13), EncodeDate(2026, 12, 16), numero, valor, "RIBEIRAO PRETO",
            "AV PRESIDENTE VARGAS 2100", "JARDIM CALIFORNIA", "14026-000", 1.5, "11.222.333/0001-81",
            "SUPERMERCADO BOA COMPRA LTDA - 33.666.999/0001-27", "101/7", 0.001, 10.0, EncodeDate(2027, 1, 6), minimo, 2.5,
            "DUPLICATA MERCANTIL", "SUPERMERCADO BOA COMPRA LTDA", "33.666.999/0001-27", "SP", 101.0, 7.0};
}

// A placement as "line,column,styles,text".
QStringList Celulas(const TRDGravador& rec, int pagina)
{
    // Placements are kept in the order they were made, so comparing the whole list also catches an
    // extra cell, a missing one or a changed order.
    QStringList r;
    for (const TRDChamada& c : rec.Chamadas())
        if (c.pagina == pagina) r << QStringLiteral("%1,%2,%3,%4").arg(c.linha).arg(c.coluna).arg(c.fonte.ToString(), c.texto);
    return r;
}

using Edicao = void (*)(TDataSet*&, TRDprint*&);

// Shared set-up: the database is scripted, `titulos` plays the caller's dataset and `rec` collects
// the jobs. A test scripts its rows with Titulos, runs an edition through Imprime, then reads
// `rec` for the paper and Numeros for the writes.
class BoletoBancos : public ::testing::Test {
public:
    void SetUp() override
    {
        rd.SetSaida(rec);
        // The hook reads `confirma` when the dialog would be answered, so a test can change the
        // answer between two runs without installing the hook again.
        rd.SetupHook = [this](TRDprint&) { return confirma; };
        // Default answer for the number writes: one row updated. A test that needs a failure
        // scripts a narrower rule over it.
        db->OnContaining(QStringLiteral("update NORVA_FIN.TITULO_RECEBER")).Affects(1);
        // No cooperative unless a test names one, so the invoice list stays out of the cells the
        // other tests compare.
        Cooperativa(Null);
        // The rows are scripted by dataset name, so this name must match the one in Titulos.
        titulos.Name(QStringLiteral("Q_Impressao_Boleto"));
        titulos.SQL.Text(QStringLiteral("select * from titulos_do_boleto"));
    }
    void Titulos(const ScriptRows& rows) { db->OnDataSet(QStringLiteral("Q_Impressao_Boleto")).Returns(ColunasBoleto(), rows); }
    void Cooperativa(const Variant& v)
    {
        db->On(QStringLiteral("SELECT CODIGO_COOPERATIVA FROM NORVA.CONFIG_NORVA")).Returns({Col("CODIGO_COOPERATIVA", ftFloat)}, {{v}});
    }
    void Notas(const ScriptRows& rows)
    {
        db->OnContaining(QStringLiteral("from NORVA_FIN.TITULO_RECEBER_OBSERVACAO")).Returns({Col("Observacao2", ftString)}, rows);
    }
    // Runs one edition over the scripted rows. The editions take references to pointers, hence the
    // two named locals; closing first makes a repeated run start from a fresh opening and pick up
    // rows scripted since the last one.
    void Imprime(Edicao e)
    {
        titulos.Close(); // the editions leave the caller's dataset open at its end
        TDataSet* ds = &titulos;
        TRDprint* p = &rd;
        e(ds, p);
    }
    // The bank number writes in the log, in order of execution, failed ones included. The log
    // grows across runs, so a test that runs several editions calls ClearLog before each run it
    // counts.
    std::vector<const ExecutedStatement*> Numeros() const
    {
        return db.Handle()->FindAll(QStringLiteral("set NUMERO_TITULO_BANCO = :numero_titulo_banco"));
    }

    // Declared first so that it is built before `titulos` and destroyed after it: members go in
    // declaration order and are torn down in reverse.
    ScopedScriptedDatabase db;
    std::shared_ptr<TRDGravador> rec = std::make_shared<TRDGravador>();
    TRDprint rd;
    bool confirma = true;
    TQuery titulos{QStringLiteral("Data_Base")};
};

} // namespace

TEST_F(BoletoBancos, EachFormPrintsItsCellsOnItsPage)
{
    struct Caso {
        const char* nome;
        Edicao edicao;
        int linhas, colunas;
        TLPP lpp;
        QStringList celulas;
    };
    // One title of 1234.5 goes through five forms. Two charges differ by source: 1,50 is the daily
    // charge as stored, while Dremoca's "R$ 1,23" agrees with the rate 0.001 applied to the
    // amount, 1234.5 x 0.001 = 1.2345.
    const Caso casos[] = {
        {"Banco do Brasil", ImprimeBoletosNotaSaidaBancoDoBrasil, 24, 82, Seis,
         {"2,67,negrito,comp12,13/01/2027", "5,2,,16/12/2026", "5,14,,1500-1", "5,38,,DM", "5,47,,N", "5,51,,16/12/2026",
          "6,73,,1.234,50", "8,2,,500", "9,2,,Permanencia por dia: R$ 1,50",
          "10,2,,Apos o vencimento pagar somente no Banco do Brasil.", "11,2,,CNPJ cedente : 11.222.333/0001-81",
          "12,2,,PROTESTAR 05 DIAS APÓS O VENCIMENTO", "15,6,,SUPERMERCADO BOA COMPRA LTDA - 33.666.999/0001-27",
          "16,6,,AV PRESIDENTE VARGAS 2100 - JARDIM CALIFORNIA", "17,6,,14026-000 - RIBEIRAO PRETO", "17,76,,101/7"}},
        {"Bradesco", ImprimeBoletosNotaSaidaBradesco, 24, 82, Seis,
         {"1,68,negrito,comp12,13/01/2027", "2,1,,RIBEIRAO PRETO", "5,1,,16/12/2026", "5,13,,1500-1", "5,43,,16/12/2026",
          "6,70,,1.234,50", "8,1,,R$ 10,00", "8,23,,06/01/2027", "8,35,,R$ 1,50", "10,1,,500",
          "11,1,,CNPJ cedente: 11.222.333/0001-81", "12,1,,PROTESTAR 05 DIAS APÓS O VENCIMENTO", "14,1,,DUPLICATA MERCANTIL",
          "15,5,,SUPERMERCADO BOA COMPRA LTDA - 33.666.999/0001-27", "16,5,,AV PRESIDENTE VARGAS 2100 - JARDIM CALIFORNIA",
          "17,5,,14026-000 - RIBEIRAO PRETO - SP", "17,73,,101/7"}},
        {"Credinosp", ImprimeBoletosNotaSaidaCredinosp, 32, 82, Oito,
         {"3,62,negrito,comp12,13/01/2027", "7,1,,16/12/2026", "7,13,,1500-1", "7,44,comp17,16/12/2026", "9,62,,1.234,50",
          "12,1,comp12,APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA", "13,1,comp12,DE 5% AO MES",
          "21,3,comp20,SUPERMERCADO BOA COMPRA LTDA - 33.666.999/0001-27",
          "22,3,comp20,AV PRESIDENTE VARGAS 2100 - JARDIM CALIFORNIA", "23,3,comp20,14026-000 - RIBEIRAO PRETO - SP"}},
        {"Real", ImprimeBoletosNotaSaidaReal, 24, 82, Seis,
         {"2,1,,RIBEIRAO PRETO", "2,68,negrito,comp12,13/01/2027", "6,1,,16/12/2026", "6,13,,1500-1", "6,47,,16/12/2026",
          "7,70,,1.234,50", "9,1,,APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%", "10,1,,AO MES",
          "15,5,comp20,SUPERMERCADO BOA COMPRA LTDA - 33.666.999/0001-27",
          "16,5,comp20,AV PRESIDENTE VARGAS 2100 - JARDIM CALIFORNIA", "17,5,comp20,14026-000 - RIBEIRAO PRETO - SP"}},
        // The customer's own edition prints on the page the caller set (here 40 x 96).
        {"Dremoca", ImpressaoBoletoDremoca, 40, 96, Seis,
         {"2,2,,RIBEIRAO PRETO", "2,62,,13/01/2027", "6,2,,16/12/2026", "6,14,,1500-1", "6,30,,DUPL.", "6,39,,N",
          "7,64,,1.234,50", "9,36,,R$ 1,23", "11,2,,PROTESTAR APOS 03 DIAS DO VENCIMENTO", "12,2,,NAO EFETUAR DEPOSITOS",
          "16,9,,SUPERMERCADO BOA COMPRA LTDA - 33.666.999/0001-27", "17,9,,AV PRESIDENTE VARGAS 2100 - JARDIM CALIFORNIA",
          "18,9,,14026-000 - RIBEIRAO PRETO"}},
    };
    Titulos({Titulo(500, 8000, "1500-1", 1234.5)});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The page is set again on every turn because four of the editions change it on the shared
        // printer; without this, Dremoca would inherit the 24 x 82 of the form before it.
        rd.TamanhoQteLinhas = 40;
        rd.TamanhoQteColunas = 96;
        rd.TamanhoQteLPP = Seis;
        rd.FonteTamanhoPadrao = S10cpp;
        Imprime(c.edicao);
        ASSERT_FALSE(rec->trabalhos.empty());
        EXPECT_EQ(rec->Paginas(), 1);
        EXPECT_EQ(Celulas(*rec, 1), c.celulas);
        const TPrintJob& job = rec->Ultimo();
        EXPECT_EQ(job.paginas.at(0).linhas, c.linhas);
        EXPECT_EQ(job.paginas.at(0).colunas, c.colunas);
        EXPECT_EQ(job.paginas.at(0).lpp, c.lpp);
        // Forty lines single out Dremoca, which keeps the caller's S10cpp; the other four replace
        // it with S12cpp.
        EXPECT_EQ(job.paginas.at(0).fontePadrao, c.linhas == 40 ? S10cpp : S12cpp);
    }
}

TEST_F(BoletoBancos, ThreeTitlesGetTheBankNumbersFromTheFirstOneInOrderEachCommittedByItself)
{
    // The three rows carry the same first number, 500, so 501 and 502 can come only from the
    // edition's own counting.
    Titulos({Titulo(500, 8000, "1500-1", 100), Titulo(500, 8001, "1500-2", 100), Titulo(500, 8002, "1500-3", 100)});
    struct Caso {
        Edicao edicao;
        int linha, coluna;
    };
    for (const Caso& c : {Caso{ImprimeBoletosNotaSaidaBancoDoBrasil, 8, 2}, Caso{ImprimeBoletosNotaSaidaBradesco, 10, 1}}) {
        // Drops the previous edition's writes, or the second turn would find six numbers instead
        // of three.
        db->ClearLog();
        Imprime(c.edicao);
        EXPECT_EQ(rec->Paginas(), 3);
        // Page p shows 499 + p: 500, 501 and 502.
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(rec->Texto(p, c.linha, c.coluna, 3), QString::number(499 + p)) << p;
        const auto n = Numeros();
        ASSERT_EQ(n.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(n[i]->Param(QStringLiteral("numero_titulo_banco")).ToDouble(), 500.0 + i);
            EXPECT_EQ(n[i]->Param(QStringLiteral("sequencial_titulo_receber")), Variant(8000.0 + i));
            EXPECT_TRUE(n[i]->Committed());
        }
        // The last six entries are one START and COMMIT pair per title. A single transaction
        // around the run would leave one pair, and a failure on a later title would then take back
        // the earlier numbers.
        EXPECT_EQ(db->TransactionLog().mid(db->TransactionLog().size() - 6),
                  (QStringList{"START", "COMMIT", "START", "COMMIT", "START", "COMMIT"}))
            << "one commit per title";
        EXPECT_EQ(db->Count(QStringLiteral("commit")), 0) << "no statement commits";
    }
}

TEST_F(BoletoBancos, NumbersAndAmountsAreGroupedAndAmountsEndAtTheirColumn)
{
    Titulos({Titulo(12345, 8000, "1500-1", 1234.5)});
    Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil);
    EXPECT_EQ(rec->Texto(1, 8, 2, 6), "12.345");
    // The eight characters of "1.234,50" start at 73 and so end at 80.
    EXPECT_EQ(rec->Texto(1, 6, 73, 8), "1.234,50") << "columns 73 to 80";
    Imprime(ImprimeBoletosNotaSaidaBradesco);
    EXPECT_EQ(rec->Texto(1, 10, 1, 6), "12.345");
}

TEST_F(BoletoBancos, BradescoShowsTheAdditionalFeeOnlyBelowTheMinimum)
{
    struct Caso {
        double valor, minimo;
        bool taxa;
    };
    // The limit is strict: 99.99 against a minimum of 100 shows the fee, 100 itself does not.
    for (const Caso& c : {Caso{99.99, 100, true}, Caso{100, 100, false}, Caso{100.01, 100, false}}) {
        SCOPED_TRACE(c.valor);
        Titulos({Titulo(500, 8000, "1500-1", c.valor, c.minimo)});
        Imprime(ImprimeBoletosNotaSaidaBradesco);
        const QStringList cel = Celulas(*rec, 1);
        EXPECT_EQ(cel.contains(QStringLiteral("13,1,,Taxa Adicional: 2,50")), c.taxa);
        // Reads the row as printed too, so a fee worded or styled differently would not pass
        // unnoticed in the cases without one.
        EXPECT_EQ(rec->Texto(1, 13, 1).trimmed().isEmpty(), !c.taxa);
    }
}

// Runs both forms that print the list through five cases. An empty `linha1` means no placement is
// expected on either of the two rows, not even a blank one; with a list, both rows are placed, the
// second as empty text when the first holds everything.
TEST_F(BoletoBancos, TheCooperativesInvoiceListNeedsAPositiveCodeAndRemarkRows)
{
    struct Caso {
        const char* nome;
        Variant codigo;
        ScriptRows notas;
        QString linha1, linha2;
    };
    QStringList muitas;
    ScriptRows varias;
    for (int i = 0; i < 20; ++i) varias.push_back({QString::number(100100 + i)});
    for (const auto& r : varias) muitas << r[0].ToString();
    // The text is 13 characters of heading plus 20 numbers of 6 and 19 slashes, 152 in all. The
    // first 55 end right after the sixth number's slash; the other 97, from 100106 on, fit the
    // second row, so no number is lost.
    const QString longa = QStringLiteral("Nota Fiscal: ") + muitas.join(QLatin1Char('/'));
    const Caso casos[] = {{"null", Variant(Null), {{"1500"}}, {}, {}},
                          {"zero", Variant(0.0), {{"1500"}}, {}, {}},
                          {"positive, no remarks", Variant(3.0), {}, {}, {}},
                          {"positive", Variant(3.0), {{"1500"}, {"1501"}}, "Nota Fiscal: 1500/1501", ""},
                          {"positive, long", Variant(3.0), varias, longa.mid(0, 55), longa.mid(55, 111)}};
    struct Forma {
        Edicao edicao;
        int linha;
    };
    // `linha` is the first of the two list rows: 15 and 16 on Credinosp, 12 and 13 on Real.
    for (const Forma& f : {Forma{ImprimeBoletosNotaSaidaCredinosp, 15}, Forma{ImprimeBoletosNotaSaidaReal, 12}})
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            Cooperativa(c.codigo);
            Notas(c.notas);
            Titulos({Titulo(500, 8000, "1500-1", 100)});
            Imprime(f.edicao);
            QStringList lista;
            for (const TRDChamada& ch : rec->Chamadas())
                if (ch.linha == f.linha || ch.linha == f.linha + 1) lista << ch.fonte.ToString() + "|" + ch.texto;
            if (c.linha1.isEmpty())
                EXPECT_TRUE(lista.isEmpty()) << lista.join(" ; ").toStdString();
            else
                EXPECT_EQ(lista, (QStringList{"comp20|" + c.linha1, "comp20|" + c.linha2}));
        }
    // The remarks come in the order the database gives them: the statement sorts nothing.
    const auto listas = db.Handle()->FindAll(QStringLiteral("from NORVA_FIN.TITULO_RECEBER_OBSERVACAO"));
    // Without a statement in the log the loop below would pass while checking nothing.
    ASSERT_FALSE(listas.empty());
    for (const ExecutedStatement* l : listas) {
        // Comparing the full text, with only white space evened out, makes an added "order by"
        // fail here.
        EXPECT_EQ(l->SQL.simplified(),
                  QStringLiteral("select Observacao2 from NORVA_FIN.TITULO_RECEBER_OBSERVACAO where sequencial_titulo_receber = :seq"));
        EXPECT_EQ(l->Param(QStringLiteral("seq")), Variant(8000));
    }
}

// The set-up dialog's answer is not used: a refused one prints every boleto of the run,
// each title numbered; a write failing on the third title prints nothing and keeps the
// numbers given before it.
TEST_F(BoletoBancos, ARefusedSetUpPrintsTheBoletosAndAFailingWriteKeepsTheNumbersGivenBeforeIt)
{
    struct Caso {
        const char* nome;
        bool confirma;
        bool falha;
        int mantidos;
        int paginas; // 0: no job reaches the printer
    };
    // The failing case comes last because the rule it scripts for title 8002 is not withdrawn in
    // the loop and would break a later case.
    for (const Caso& c : {Caso{"set-up refused", false, false, 3, 3}, Caso{"third write fails", true, true, 2, 0}}) {
        SCOPED_TRACE(c.nome);
        db->ClearLog();
        // Jobs pile up in the recorder, so it is emptied for the counts below to speak of this
        // case alone.
        rec->trabalhos.clear();
        confirma = c.confirma;
        if (c.falha)
            db->OnContaining(QStringLiteral("update NORVA_FIN.TITULO_RECEBER"))
                .WhenParam(QStringLiteral("sequencial_titulo_receber"), 8002.0)
                .Fails(QStringLiteral("ORA-00054: resource busy"));
        Titulos({Titulo(500, 8000, "1500-1", 100), Titulo(500, 8001, "1500-2", 100), Titulo(500, 8002, "1500-3", 100)});
        if (c.falha)
            EXPECT_THROW(Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil), EDatabaseError);
        else
            Imprime(ImprimeBoletosNotaSaidaBancoDoBrasil);
        if (c.paginas == 0) {
            EXPECT_TRUE(rec->trabalhos.empty()) << "nothing printed";
        } else {
            ASSERT_EQ(rec->trabalhos.size(), 1u);
            EXPECT_EQ(rec->Paginas(), c.paginas);
        }
        const auto n = Numeros();
        // Three writes are logged in both cases: the refused third one is recorded as well, just
        // not committed.
        ASSERT_EQ(n.size(), 3u);
        // With two kept, titles 0 and 1 are committed and title 2 is not.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(n[i]->Committed(), i < c.mantidos) << "title " << i;
        // The failed write must not leave its transaction open, or the caller's next work would
        // run inside it.
        EXPECT_FALSE(db.Database().InTransaction());
    }
}

// When the caller has already opened a transaction, the edition neither commits nor ends it: the
// number stays pending until the caller decides, so a rollback takes it back.
TEST_F(BoletoBancos, InsideTheCallersTransactionTheWritesStayTheCallers)
{
    Titulos({Titulo(500, 8000, "1500-1", 100)});
    db.Database().StartTransaction();
    Imprime(ImprimeBoletosNotaSaidaReal);
    ASSERT_TRUE(db.Database().InTransaction());
    ASSERT_EQ(Numeros().size(), 1u);
    EXPECT_TRUE(Numeros()[0]->Pending());
    // Closes the transaction the test opened, so none is left open when the fixture is torn down.
    db.Database().Rollback();
}

TEST_F(BoletoBancos, AnEmptyDatasetPrintsAnEmptyJobAndWritesNothing)
{
    Titulos({});
    Imprime(ImprimeBoletosNotaSaidaBradesco);
    EXPECT_TRUE(Numeros().empty());
    // The set-up still runs and the job is opened, closed and delivered without rows, so
    // "Impresso" alone does not tell that a boleto came out.
    EXPECT_EQ(rec->eventos, (QStringList{"Abrir", "Setup:ok", "Fechar", "Impresso"}));
}
