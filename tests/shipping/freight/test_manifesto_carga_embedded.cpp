// Cattle load manifests on the embedded stand-in: created from the freight-bill browser
// through the hidden manifest list and its editor, loaded from the bill's invoice list,
// and printed page by page on the manifest form.
#include "shipping/freight/U_Fretes_CTRC.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "tests/shipping/freight/NavegadorFretes.h"
#include "shipping/freight/U_ManifestoCarga.h"
#include "shipping/freight/U_ManifestoCargaDetalhe.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// F8 pressed in the editor's observation memo: the form's key preview loads the invoices.
void FormKeyF8(TF_ManifestoCargaDetalhe& d) { SendKey(d.m_Observacao, VK_F8); }

// Looks a text up by its exact page, line and column and returns the first match in call order. An
// empty result means nothing was placed there or that the placed text was itself empty, so checks
// for absence should use a position whose text is never blank, such as a label.
QString NoManifesto(const TPrintJob& job, int pagina, int linha, int coluna)
{
    for (const TRDChamada& c : job.Chamadas())
        if (c.pagina == pagina && c.linha == linha && c.coluna == coluna) return c.texto;
    return QString();
}
// Counts single placements, not printed rows, between two lines with both ends included. A caller
// that wants rows has to know how many fields each row places: the pagination test reckons seven,
// so 2 rows give 14.
int ChamadasNaPagina(const TPrintJob& job, int pagina, int deLinha, int ateLinha)
{
    int n = 0;
    for (const TRDChamada& c : job.Chamadas())
        if (c.pagina == pagina && c.linha >= deLinha && c.linha <= ateLinha) ++n;
    return n;
}

// Fixture for the manifest tests. It adds the parties, cargo type, cities and one invoice that the
// tests share, and its helpers insert bills and manifests straight into the tables, so a test can
// start at the step it is about. Invoice 1500 (key 5000, value 3145) is used by several tests but
// not inserted here, so the demo data has to hold it already.
class ManifestoCargaEmbutido : public NavegadorFretesTest {
protected:

    void SetUp() override
    {
        // The bills written by InsereFrete point at these rows by their fixed keys (99001 and
        // 99002, 91, 99101 and 99102). Changing a key here means changing it there too.
        for (const char* sql : {
                 "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, CIDADE) VALUES (99001, 'FAZENDA BOA VISTA', '11.222.333/0001-81', 'MS', 'DOURADOS')",
                 "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, CIDADE) VALUES (99002, 'FRIGORIFICO DESTINO', '99.888.777/0001-66', 'SP', 'SANTOS')",
                 "INSERT INTO NORVA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, SITUACAO, INCLUI_TITULO_PAGAR) VALUES (91, 'BOVINOS VIVOS', 'A', 0)",
                 "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF) VALUES (99101, 99101, 'DOURADOS', 'MS')",
                 "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, ID_CIDADE, DESCRICAO, UF) VALUES (99102, 99102, 'SANTOS', 'SP')"})
            demo.Executa(QString::fromUtf8(sql));
        // A second invoice of the demo client (number 1501).
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                    "VALOR_TOTAL, SITUACAO) VALUES (5001, 1501, 1, 1, 101, 250.5, 'I')"));
    }

    // Inserts a bill already in situation 'I'. Key and number are separate arguments so that two
    // bills can share a number, as 7001 and 7002 share 15 in the two-company test. The invoice
    // list goes in as a bound parameter, so malformed lists reach the column exactly as the test
    // wrote them.
    void InsereFrete(int id, int numero, int empresa, const QString& notas)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("INSERT INTO NORVA_PEC.FRETE_CTRC (ID_FRETE_CTRC, NUMERO_CTRC, CODIGO_EMPRESA, SITUACAO, DATA_EMISSAO, "
                                 "ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, "
                                 "QUEMPAGA, PLACA, NOTAS_MANIFESTO) VALUES (%1, %2, %3, 'I', :HOJE, 99001, 99002, 91, 99101, 99102, 0, "
                                 "'HSK1234', :NOTAS)")
                      .arg(id).arg(numero).arg(empresa));
        q.ParamByName(QStringLiteral("HOJE")).AsDateTime(demo.Hoje());
        q.ParamByName(QStringLiteral("NOTAS")).AsString(notas);
        q.ExecSQL();
    }
    TF_Fretes_CTRC& Navegador() { return NavegadorFretesTest::Navegador(true); }
    void Seleciona(TF_Fretes_CTRC& f, double id)
    {
        // The selection is emptied first so that just this bill stays marked, and the dataset is
        // moved before the marking because CurrentRowSelected acts on the row it stands on. A
        // failed ASSERT_TRUE leaves only this helper: the calling test carries on with nothing
        // selected.
        f.DBGrid1->SelectedRows.Clear();
        ASSERT_TRUE(f.Q_Fretes.Locate(QStringLiteral("ID_FRETE_CTRC"), Variant(id)));
        f.DBGrid1->SelectedRows.CurrentRowSelected(true);
    }
    QStringList Valores(const QString& sql) { return demo.Valores(sql); }
    // A manifest of the bill with `itens` invoices of their own (numbers from 2001).
    void ManifestoComItens(int idManifesto, int numero, int frete, int itens, const char* situacao = "G")
    {
        // The issue date is left NULL, and the situation defaults to 'G' so that the printing
        // tests can see it turn into 'I'.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, DATA_EMISSAO, SITUACAO, "
                                    "OBSERVACAO, ID_FRETE_CTRC, CODIGO_EMPRESA) VALUES (%1, %2, NULL, '%3', 'GADO DE CORTE', %4, 1)")
                         .arg(idManifesto).arg(numero).arg(QString::fromLatin1(situacao)).arg(frete));
        // Counting from 1 means that zero items leaves a manifest with no invoice at all, the case
        // the last test prints.
        for (int i = 1; i <= itens; ++i) {
            // One key serves both the invoice and its manifest item, and each manifest gets its
            // own block of a hundred: manifest 201 starts at 80101 and manifest 202 at 80201. Up
            // to 100 items stay clear of the next manifest; item 101 of manifest 201 would already
            // be 80201.
            const int seq = 60000 + idManifesto * 100 + i;
            // Number and value follow the item's position, so the first invoice is 2001 worth 101,
            // which the form test finds again as "2001" and "101,00". The numbers repeat from one
            // manifest to the next; only the keys differ.
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                        "VALOR_TOTAL, SITUACAO) VALUES (%1, %2, 1, 1, 101, %3, 'I')")
                             .arg(seq).arg(2000 + i).arg(100 + i));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, "
                                        "ID_MANIFESTO_CARGA) VALUES (%1, %1, %2, %3)")
                             .arg(seq).arg(100 + i).arg(idManifesto));
        }
    }
};

} // namespace

// Gathers the complaints about all the statements and asserts once at the end, so a single run
// lists each failing query by name instead of stopping at the first.
TEST_F(ManifestoCargaEmbutido, EveryStatementOfTheManifestsPreparesOnTheStandIn)
{
    TF_Fretes_CTRC& f = Navegador();
    TF_ManifestoCarga manifestos(&f);
    TF_ManifestoCargaDetalhe detalhe(&manifestos);
    QStringList problemas;
    auto confere = [&](const QString& nome, const QString& sql) {
        for (const QString& e : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + e;
    };
    for (TQuery* q : {&manifestos.Q_ManifestoCarga, &manifestos.Q_Empresa, &detalhe.Q_ManifestoCargaItem, &detalhe.Q_Frete, &f.Q_Relatorio,
                      &f.Q_MarcaManifestos})
        confere(q->Name(), q->SQL.Text());
    // An update object holds a separate statement for insert, modify and delete, and each has to
    // be checked by itself.
    for (TUpdateKind k : {ukInsert, ukModify, ukDelete}) {
        confere(QStringLiteral("Upd_ManifestoCarga"), manifestos.Upd_ManifestoCarga.SQL(k).Text());
        confere(QStringLiteral("Upd_ManifestoCargaItem"), detalhe.Upd_ManifestoCargaItem.SQL(k).Text());
    }
    // To the database the marker is only an SQL comment, so the query would pass without its
    // filter ever being looked at. Putting a two-number filter in its place gets the IN list and
    // its parameters checked as well.
    confere(QStringLiteral("Q_Pesquisa"), detalhe.Q_Pesquisa.SQL.Text().replace(QStringLiteral("/*FILTRO*/"),
                                                                                 QStringLiteral("   AND N.NOTA_SAIDA IN (:NOTA_0, :NOTA_1)")));
    confere(QStringLiteral("look-up"), TF_ManifestoCargaDetalhe::SqlPesquisaFrete());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The main road: a manifest of the browser's bill is numbered and dated, shows the bill's
// number but takes its key only once the bill is read, and each load inserts every
// invoice of the bill's list again; an item deleted goes.
TEST_F(ManifestoCargaEmbutido, AManifestOfTheBillInsertsItsInvoicesOnEveryLoad)
{
    // The blank after the comma is deliberate: the load has to accept it, and the editor's notas
    // is compared with this very text further down.
    InsereFrete(7002, 15, 1, QStringLiteral("1500, 1501"));
    TF_Fretes_CTRC& f = Navegador();
    Seleciona(f, 7002);
    bool mostrou = false;
    // The handler stands in for the user while the editor is open. It runs inside the b_Manifesto
    // click below, and what it returns is the form's modal result, so it must be registered before
    // that click.
    modal.On(QStringLiteral("TF_ManifestoCargaDetalhe"), [&](TForm& t) {
        mostrou = true;
        auto& d = static_cast<TF_ManifestoCargaDetalhe&>(t);
        TQuery& m = *d.MainTable;
        EXPECT_EQ(NumeroCampo(m, QStringLiteral("NUMERO_MANIFESTO")), 1.0) << "the first manifest";
        EXPECT_EQ(m.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(), demo.Hoje());
        EXPECT_EQ(TextoCampo(m, QStringLiteral("NUMERO_CTRC")), QStringLiteral("15")) << "the browser's bill fills Frete CTRC";
        EXPECT_TRUE(m.FieldByName(QStringLiteral("ID_FRETE_CTRC")).IsNull()) << "the bill is not read yet";
        // Typed in lower case but expected as GADO DE CORTE in the table below, which checks the
        // conversion to capitals along the way.
        m.FieldValues(QStringLiteral("OBSERVACAO"), Variant(QStringLiteral("gado de corte")));
        // Loading also saves the manifest: B_Grava is never pressed here and the form ends in
        // mrCancel, yet the manifest and its items are in the tables afterwards.
        d.b_CarregaNotas->Click();
        EXPECT_EQ(d.notas, QStringLiteral("1500, 1501"));
        EXPECT_EQ(NumeroCampo(m, QStringLiteral("ID_FRETE_CTRC")), 7002.0);
        EXPECT_EQ(d.Q_ManifestoCargaItem.RecordCount(), 2);
        FormKeyF8(d);
        EXPECT_EQ(d.Q_ManifestoCargaItem.RecordCount(), 4) << "F8 loads the list again: every invoice twice";
        // A fatal ASSERT cannot be used in a lambda that returns a value, so the failure is
        // recorded and the handler returns by hand. Going on would delete whichever item the
        // dataset happened to stand on.
        if (!d.Q_ManifestoCargaItem.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), Variant(5001.0))) {
            ADD_FAILURE() << "invoice 1501 not loaded";
            return mrCancel;
        }
        // The answer has to be queued before the click, because the question comes up during it.
        // Only the located copy of invoice 5001 goes, which takes the four items to three.
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        d.b_Exclui->Click();
        EXPECT_EQ(d.Q_ManifestoCargaItem.RecordCount(), 3);
        d.Show();
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("manifesto_carga_detalhe.png")));
        return mrCancel;
    });
    // Allowed rather than expected: the test does not depend on the question about changed data
    // coming up, only on its being answered No if it does.
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    f.b_Manifesto->Click();
    ASSERT_TRUE(mostrou);
    // Joining the columns checks the whole row in one comparison. A null joined this way would
    // simply vanish in Oracle SQL, so NVL puts a dash where a missing user would otherwise go
    // unseen.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO_MANIFESTO || '/' || SITUACAO || '/' || CODIGO_EMPRESA || '/' || ID_FRETE_CTRC || '/' || "
                                     "OBSERVACAO || '/' || NVL(USUARIO_EMISSAO, '-') FROM NORVA_PEC.MANIFESTO_CARGA")),
              QStringList{QStringLiteral("1/G/1/7002/GADO DE CORTE/") + UsuarioAtual()});
    // Two loads of two invoices make four items and the deletion takes one 5001 away, leaving 5000
    // twice and 5001 once.
    EXPECT_EQ(Valores(QStringLiteral("SELECT I.SEQUENCIAL_NOTA_SAIDA || '=' || I.VALOR_NOTA FROM NORVA_PEC.ITEM_MANIFESTO_CARGA I "
                                     "ORDER BY I.SEQUENCIAL_NOTA_SAIDA")),
              (QStringList{"5000=3145", "5000=3145", "5001=250.5"}));
}

// A manifest saved without leaving "Frete CTRC" and without loading keeps no bill,
// though the editor showed the bill's number.
TEST_F(ManifestoCargaEmbutido, AManifestSavedWithoutReadingTheBillKeepsNoBill)
{
    InsereFrete(7002, 15, 1, QStringLiteral("1500"));
    TF_Fretes_CTRC& f = Navegador();
    Seleciona(f, 7002);
    modal.On(QStringLiteral("TF_ManifestoCargaDetalhe"), [&](TForm& t) {
        auto& d = static_cast<TF_ManifestoCargaDetalhe&>(t);
        // The number on screen is only text taken from the browser's bill. With no exit event and
        // no load before B_Grava, nothing turns it into a key, hence the 1/null expected below.
        EXPECT_EQ(d.ed_Frete->Text(), QStringLiteral("15"));
        d.B_Grava->Click();
        return mrOk;
    });
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    f.b_Manifesto->Click();
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO_MANIFESTO || '/' || NVL(TO_CHAR(ID_FRETE_CTRC), 'null') FROM NORVA_PEC.MANIFESTO_CARGA")),
              QStringList{"1/null"});
}

// The bills are not the manifest's company's alone: the look-up offers every company's,
// a number two companies use takes the first bill found, and the invoices of its list
// are taken whatever their company.
TEST_F(ManifestoCargaEmbutido, ABillNumberOfTwoCompaniesTakesTheFirstBillFound)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                "VALOR_TOTAL, SITUACAO) VALUES (5002, 1600, 1, 2, 101, 77, 'I')"));
    // Both bills carry number 15. Bill 7001 is inserted first and also has the lower key, while
    // the browser has 7002 selected, so finding 7001 in the manifest shows that the bill was
    // looked up by number and not taken from the selection.
    InsereFrete(7001, 15, 2, QStringLiteral("1600"));
    InsereFrete(7002, 15, 1, QStringLiteral("1500"));
    TF_Fretes_CTRC& f = Navegador();
    Seleciona(f, 7002);
    QStringList oferecidos;
    // Registered before the editor's handler runs, because the look-up opens from within it. It
    // reads every key the look-up offers and then cancels, so no bill is chosen and the editor
    // keeps the number 15 it already showed.
    modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
        auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
        if (!pesquisa.Query->Active()) pesquisa.Query->Open();
        for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
            oferecidos << pesquisa.Query->FieldByName(QStringLiteral("Chave")).AsString();
        return mrCancel;
    });
    modal.On(QStringLiteral("TF_ManifestoCargaDetalhe"), [&](TForm& t) {
        auto& d = static_cast<TF_ManifestoCargaDetalhe&>(t);
        d.b_Frete->Click();
        // Sorted because the check is about which bills are offered, not about their order.
        oferecidos.sort();
        EXPECT_EQ(oferecidos, (QStringList{"7001", "7002"}));
        // Calls the exit handler directly, as if the user had left the field. This is what reads
        // the bill: it sets the key, takes over the bill's invoice list and opens the invoice
        // search, all before anything is loaded.
        d.ed_FreteExit(d.ed_Frete);
        EXPECT_EQ(NumeroCampo(*d.MainTable, QStringLiteral("ID_FRETE_CTRC")), 7001.0) << "the first row found";
        EXPECT_EQ(d.notas, QStringLiteral("1600"));
        EXPECT_EQ(d.Q_Pesquisa.RecordCount(), 1);
        EXPECT_EQ(NumeroCampo(d.Q_Pesquisa, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")), 5002.0) << "an invoice of another company";
        d.b_CarregaNotas->Click();
        EXPECT_EQ(d.Q_ManifestoCargaItem.RecordCount(), 1);
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    f.b_Manifesto->Click();
    EXPECT_EQ(Valores(QStringLiteral("SELECT ID_FRETE_CTRC FROM NORVA_PEC.MANIFESTO_CARGA")), QStringList{"7001"});
    EXPECT_EQ(Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM NORVA_PEC.ITEM_MANIFESTO_CARGA")), QStringList{"5002"});
}

// The load refuses what it cannot read: a malformed list is reported, an empty one told,
// and neither adds an item.
TEST_F(ManifestoCargaEmbutido, AMalformedOrEmptyInvoiceListAddsNothing)
{
    // The malformed lists are a semicolon used as separator and a letter O inside a number. Both
    // must stop the load with EAbort after the message, while an empty list only shows its message
    // and lets the click return normally.
    struct Caso {
        const char* lista;
        const char* mensagem;
        bool aborta;
    } casos[] = {{"1500; 1501", "A lista de notas do frete é inválida", true},
                 {"1500,15O1", "A lista de notas do frete é inválida", true},
                 {"", "Nenhuma Nota Fiscal Encontrada para o Frete Informado!", false}};
    int id = 7100;
    for (const Caso& c : casos) {
        ++id;
        InsereFrete(id, id - 7000, 1, QString::fromUtf8(c.lista));
        TF_Fretes_CTRC& f = Navegador();
        Seleciona(f, id);
        modal.On(QStringLiteral("TF_ManifestoCargaDetalhe"), [&](TForm& t) {
            auto& d = static_cast<TF_ManifestoCargaDetalhe&>(t);
            dialogs.ExpectContaining(QString::fromUtf8(c.mensagem));
            if (c.aborta) EXPECT_THROW(d.b_CarregaNotas->Click(), EAbort) << c.lista;
            else d.b_CarregaNotas->Click();
            EXPECT_TRUE(dialogs.Pending().isEmpty()) << c.lista;
            return mrCancel;
        });
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        f.b_Manifesto->Click();
        // The count covers the whole table and nothing is emptied between cases, so zero also
        // confirms that the earlier lists added nothing.
        EXPECT_EQ(Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_PEC.ITEM_MANIFESTO_CARGA")), QStringList{"0"}) << c.lista;
    }
}

// The number proposed on opening is the one saved: one another user saved meanwhile under
// the same number does not change it.
TEST_F(ManifestoCargaEmbutido, TheManifestIsSavedWithTheNumberItShows)
{
    InsereFrete(7002, 15, 1, QStringLiteral("1500"));
    TF_Fretes_CTRC& f = Navegador();
    Seleciona(f, 7002);
    modal.On(QStringLiteral("TF_ManifestoCargaDetalhe"), [&](TForm& t) {
        auto& d = static_cast<TF_ManifestoCargaDetalhe&>(t);
        EXPECT_EQ(NumeroCampo(*d.MainTable, QStringLiteral("NUMERO_MANIFESTO")), 1.0);
        // The timing is the point: the editor has already proposed number 1 but has not saved yet,
        // and the load that follows saves the manifest. Inserted before the editor opened, this
        // row would take part in working out the proposal instead.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO, CODIGO_EMPRESA) "
                                    "VALUES (900, 1, 'G', 1)"));
        d.b_CarregaNotas->Click();
        EXPECT_EQ(NumeroCampo(*d.MainTable, QStringLiteral("NUMERO_MANIFESTO")), 1.0);
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
    f.b_Manifesto->Click();
    // Two rows numbered 1 are the expected outcome: the one inserted meanwhile, with key 900, and
    // the editor's own.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO_MANIFESTO FROM NORVA_PEC.MANIFESTO_CARGA ORDER BY NUMERO_MANIFESTO")), (QStringList{"1", "1"}));
}

// The manifest form: 33 rows fit on a page; the 34th starts page two under its own head;
// exactly 33 leave the closing foot alone on page two. The manifests are marked printed
// before the printer closes.
TEST_F(ManifestoCargaEmbutido, TheManifestFormPaginatesAt33RowsAndMarksTheManifestsPrinted)
{
    // In linhasPagina2, -1 means there is no second page at all, while 0 means a second page that
    // carries no rows.
    struct Caso {
        int itens;
        int linhasPagina2;   // rows on page two
        bool cabecalho2;     // page two has a head
    } casos[] = {{2, -1, false}, {33, 0, false}, {34, 1, true}};
    int frete = 7200;
    for (const Caso& c : casos) {
        ++frete;
        SCOPED_TRACE(c.itens);
        InsereFrete(frete, frete - 7000, 1, QString());
        // Keys and numbers derive from the bill's key: bill 7201 has number 201 and gets manifest
        // 201 with number 11, printed as 000011. Each case therefore has its own bill and
        // manifest, and the queries by ID_FRETE_CTRC return a single row.
        ManifestoComItens(frete - 7000, frete - 7190, frete, c.itens);
        TF_Fretes_CTRC& f = Navegador();
        Seleciona(f, frete);
        TPrintJob job;
        f.RDprint.PreviewHook = [&](TRDprint& rd, const TPrintJob& j) {
            // The job is copied out of the hook so that its pages can still be examined after the
            // click has returned.
            job = j;
            EXPECT_EQ(rd.OpcoesPreview.BotaoImprimir, Invisivel);
            EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_PEC.MANIFESTO_CARGA WHERE ID_FRETE_CTRC = %1").arg(frete)),
                      QStringList{"I"}) << "marked before the printer closes, whatever the preview does";
        };
        f.b_ImprimeManifesto->Click();
        ASSERT_EQ(int(job.paginas.size()), c.linhasPagina2 < 0 ? 1 : 2);
        EXPECT_EQ(NoManifesto(job, 1, 3, 60), QStringLiteral("PLACA:"));
        EXPECT_EQ(NoManifesto(job, 1, 3, 68), QStringLiteral("HSK1234"));
        EXPECT_EQ(NoManifesto(job, 1, 4, 151), FormatFloat(QStringLiteral("000000"), frete - 7190));
        // The expected month comes from the current date, as the manifest itself was stored
        // without an issue date.
        EXPECT_EQ(NoManifesto(job, 1, 5, 128), NomeMes(DecompoeDataHora(Date()).Mes).toUpper());
        EXPECT_EQ(NoManifesto(job, 1, 9, 2), FormatFloat(QStringLiteral("0"), frete - 7000));
        EXPECT_EQ(NoManifesto(job, 1, 9, 17), QStringLiteral("U"));
        EXPECT_EQ(NoManifesto(job, 1, 9, 25), QStringLiteral("2001"));
        EXPECT_EQ(NoManifesto(job, 1, 9, 58), QStringLiteral("101,00"));
        EXPECT_EQ(NoManifesto(job, 1, 45, 2), QStringLiteral("GADO DE CORTE"));
        EXPECT_EQ(NoManifesto(job, 1, 45, 131), QStringLiteral(" / "));
        EXPECT_EQ(ChamadasNaPagina(job, 1, 9, 41), 7 * std::min(c.itens, 33));
        if (c.linhasPagina2 >= 0) {
            EXPECT_EQ(ChamadasNaPagina(job, 2, 9, 41), 7 * c.linhasPagina2);
            // The PLACA: label stands for the whole head. With 33 items it must be missing from
            // page two, with 34 it must be there.
            EXPECT_EQ(NoManifesto(job, 2, 3, 60).isEmpty(), !c.cabecalho2);
            EXPECT_EQ(NoManifesto(job, 2, 45, 2), QStringLiteral("GADO DE CORTE")) << "the closing foot";
        }
        EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_PEC.MANIFESTO_CARGA WHERE ID_FRETE_CTRC = %1").arg(frete)),
                  QStringList{"I"});
    }
}

// A bill whose manifests list no invoice prints nothing and still marks them printed;
// no bill selected is refused.
TEST_F(ManifestoCargaEmbutido, ManifestsWithoutInvoicesPrintNothingAndAreMarkedPrinted)
{
    InsereFrete(7301, 301, 1, QString());
    ManifestoComItens(301, 1, 7301, 0);
    TF_Fretes_CTRC& f = Navegador();
    int previas = 0;
    // The counter has to stay at zero: no preview means that no job was produced, even though the
    // manifest is marked.
    f.RDprint.PreviewHook = [&](TRDprint&, const TPrintJob&) { ++previas; };
    f.Show();
    f.DBGrid1->SelectedRows.Clear();
    dialogs.Expect(QStringLiteral("É necessário selecionar o frete !"));
    EXPECT_THROW(f.b_ImprimeManifesto->Click(), EAbort);
    // Still 'G' after the refusal, so the selection is checked before any manifest is marked.
    EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_PEC.MANIFESTO_CARGA")), QStringList{"G"});
    Seleciona(f, 7301);
    f.b_ImprimeManifesto->Click();
    EXPECT_EQ(previas, 0);
    EXPECT_TRUE(dialogs.Pending().isEmpty());
    EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_PEC.MANIFESTO_CARGA")), QStringList{"I"});
}
