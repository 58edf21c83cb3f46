// The duplicata and boleto editions on the embedded stand-in database: every statement
// they build prepares, and the demo billed invoice's duplicata and boleto go through the
// configured exports.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include "platform/print/PortService.h"
#include "platform/print/RDprint.h"
#include "platform/ui/testing/GTest.h"
#include "printing/boleto/ImpressaoBoleto.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "shell/editions/EditionRegistry.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QFile>
#include "support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

// The billed-invoice form's duplicata query for companies of other branches: the titles
// of collection kind 'CA' of the invoices, as the form keeps it in sql_impressao_duplicata.
const char* const kSqlDuplicataDaTela =
    "select tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo,\n"
    "       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) data_vencimento,\n"
    "       tit.desconto, tit.valor, tit.data_desconto, nf.sequencial_nota_saida, nf.nota_saida,\n"
    "       cli.razao_social, cli.endereco ||' '|| cli.numero endereco, cli.cep, cli.cgc, cli.inscricao_estadual,\n"
    "       cid.descricao, cid.uf\n"
    "  from NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r, NORVA_FIN.TITULO_RECEBER tit, NORVA_MAT.NOTA_SAIDA nf,\n"
    "       NORVA_FIN.CLIENTE cli, NORVA_FIN.CIDADE cid, NORVA_FIN.ESPECIE_COBRANCA e, NORVA.CONFIG_NORVA c\n"
    " where tit.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
    "   and nf.sequencial_nota_saida = r.sequencial_nota_saida\n"
    "   and e.id_especie_cobranca = tit.id_especie_cobranca and e.tipo = 'CA'\n"
    "   and cli.codigo_cliente = nf.codigo_cliente\n"
    "   and cid.codigo_cidade (+) = cli.codigo_cidade";

// The billing screen's boleto query of one bank's titles, with the first bank number.
const char* const kSqlBoletosDoBanco =
    "select 500 numero_primeiro_boleto, t.sequencial_titulo_receber, t.data_vencimento, t.data_emissao, t.numero_titulo,\n"
    "       t.valor, cli.cidade, cli.endereco, cli.bairro, cli.cep, t.mora_diaria, e.cgc cnpj,\n"
    "       cli.razao_social || ' - ' || cli.cgc nome_cgc_cliente, cli.codigo_cliente codigo_cliente_representante\n"
    "  from NORVA_FIN.TITULO_RECEBER t, NORVA_FIN.CLIENTE cli, NORVA_FIS.EMPRESA e\n"
    " where cli.codigo_cliente = t.codigo_cliente and e.codigo_empresa = t.codigo_empresa\n"
    "   and t.codigo_banco = :banco\n"
    " order by t.sequencial_titulo_receber";

// Runs the editions against a demo database and a port that is a file in the demo's folder. Tests
// that print through the port read that file; the preview tests collect the jobs through hooks
// instead.
class EdicoesEmbedded : public ::testing::Test {
protected:
    void SetUp() override
    {
        porta = demo.Caminho(QStringLiteral("prn.out"));
        const QString ini = demo.Caminho(QStringLiteral("impressoras.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Portas]\nPRN=file:" + porta + "\n[Arquivos]\nPasta=" + demo.Caminho(QStringLiteral("arquivos")) + "\n").toUtf8());
        f.close();
        // The service reads the configuration by name, so the file is written and closed first.
        // TearDown clears the name again because the service is shared by the whole process.
        TPortService::Instance().SetConfigFile(ini);
    }
    void TearDown() override { TPortService::Instance().SetConfigFile(QString()); }

    static QString Valor(const QString& sql)
    {
        auto q = AbreConsulta(sql);
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields[0].AsString();
    }
    // Puts the statement's name before each error, so that the joined list in the test below tells
    // which statement an error belongs to.
    QStringList Problemas(const QString& nome, const QString& sql)
    {
        QStringList r;
        for (const QString& e : demo.Conexao->Check(sql)) r << nome + QStringLiteral(": ") + e;
        return r;
    }

    DemoEmbutido demo;
    QString porta;
    DialogScript dialogs;
};

} // namespace

TEST_F(EdicoesEmbedded, EveryStatementOfTheEditionsPreparesOnTheStandIn)
{
    // Added to the form's query, which ends in a where condition, so the piece can go on with
    // "and". It has the same filter and order lines that the scripted tests expect at the end of
    // the edition's query.
    const QString chaveZero = QStringLiteral("\nand nf.sequencial_nota_saida in ( SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) \norder by nf.nota_saida");
    // The entries built by a Sql... function follow the editions by themselves. The others are
    // written out here, so a change to one of those statements in an edition has to be repeated in
    // this table to stay checked.
    const std::pair<const char*, QString> consultas[] = {
        {"Sabulino", SqlDuplicataSabulino().join('\n')},
        {"Rudelva", SqlDuplicataRudelva().join('\n')},
        {"Rudelva remarks", SqlObservacaoTituloRudelva().join('\n')},
        {"Rudelva rural property", SqlPropriedadeRuralRudelva().join('\n')},
        {"Rudelva agreement", SqlAcordoComercialRudelva().join('\n')},
        {"Lisquena index", SqlIndiceDuplicataLisquena().join('\n')},
        {"boleto invoice list", SqlListaNotasBoleto().join('\n')},
        {"text-file duplicatas on key 0", QString::fromUtf8(kSqlDuplicataDaTela) + chaveZero},
        {"mark", "UPDATE NORVA_FIN.TITULO_RECEBER tr\nSET tr.situacao_duplicata = 'I'\n"
                 "WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber\nAND tr.situacao_duplicata = 'G'"},
        {"bank number", "update NORVA_FIN.TITULO_RECEBER\nset NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'\n"
                        "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"},
        {"key 2 titles", "SELECT DISTINCT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                         " WHERE R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)"},
        {"cooperative", "SELECT CODIGO_COOPERATIVA FROM NORVA.CONFIG_NORVA"}};
    // Problems are gathered over the whole table and reported together, so one run shows every
    // statement that does not prepare and not just the first.
    QStringList problemas;
    for (const auto& [nome, sql] : consultas) problemas << Problemas(QString::fromUtf8(nome), sql);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
}

TEST_F(EdicoesEmbedded, TheDemoInvoicesDuplicataGoesThroughTheConfiguredExportAndOnlyItsTitleTurnsPrinted)
{
    // An invoice of an earlier job, still under key 0, with a generated title.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                           "DATA_EMISSAO, SITUACAO, VALOR_TOTAL) VALUES (4999, 1499, 1, 102, SYSDATE, 'I', 100)"));
    // The title starts as 'G', the state that marking turns into 'I'. If the run printed this
    // invoice by mistake, the change would be visible in the last checks.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, "
                           "VALOR, DATA_EMISSAO, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA, SITUACAO_DUPLICATA) "
                           "VALUES (7999, 1, 102, '1499-1', 100, SYSDATE, SYSDATE + 30, 1, 'G')"));
    // The form's query joins title, link and invoice. Without this link, title 7999 would be left
    // out by the join, and the test would say nothing about the clearing of key 0.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (7999, 4999)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 4999)"));
    // The duplicata command's selection: the demo billed invoice under key 1.
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 5000)"));

    TF_Nota_Faturada form(nullptr);
    // The form is created without its screen's usual preparation, so the test supplies the query
    // the edition extends.
    form.sql_impressao_duplicata = QString::fromUtf8(kSqlDuplicataDaTela);
    form.VerificouCondEspeciais = false;
    TF_Nota_Faturada* tela = &form;
    const QString exportacao = LeConfiguracao(QStringLiteral("imprime_duplicata")).ToString();
    // The layout checks below hold for this edition, so a demo configured with another one stops
    // here with a clear message.
    ASSERT_EQ(exportacao, "ex_impressao_duplicata_gramolt");
    // The export is found by its configured name within the kind BilledInvoiceForm, the same way
    // for every edition called in these tests. It receives the pointer variable, not the form,
    // because the editions take a reference to a pointer.
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(exportacao, tela);

    QFile f(porta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the file reached the demo port";
    const QByteArray bytes = f.readAll();
    // A block of 36 lines and the closing line make 37; a second duplicata would bring it to 73.
    EXPECT_EQ(bytes.count("\r\n"), 37) << "one duplicata and the closing line";
    EXPECT_TRUE(bytes.contains("1500-1"));
    EXPECT_TRUE(bytes.contains("SUPERMERCADO BOA COMPRA LTDA"));
    // A single blank stands before the dash because this city has no trailing blanks, unlike the
    // scripted rows of the other tests, where the padding shows.
    EXPECT_TRUE(bytes.contains("RIBEIRAO PRETO - SP"));
    EXPECT_FALSE(bytes.contains("1499-1")) << "the earlier job's invoice is not printed";
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")), "I");
    // Title 7999 belongs to the earlier job's invoice and must still be 'G'. Together with title
    // 8000 turned 'I', this shows that marking follows what was printed.
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 7999")), "G");
    // The marks must be committed by the time the edition returns, with no transaction left open
    // on the shared connection.
    EXPECT_FALSE(demo.Banco().InTransaction());
}

TEST_F(EdicoesEmbedded, OnlyAGeneratedDuplicataIsMarkedPrinted)
{
    struct Caso {
        // The titles are inserted by the test with nothing but a key and a state, as marking looks
        // at no other column.
        int titulo;
        const char* antes;
        const char* depois;
    };
    // The update carries the condition situacao_duplicata = 'G'. Title 7001 meets it and becomes
    // 'I', while 7002 and 7003 keep their state. For 7004 the column is null; in SQL null = 'G' is
    // not true, so the row is skipped and stays null.
    const Caso casos[] = {{7001, "G", "I"}, {7002, "I", "I"}, {7003, "C", "C"}, {7004, nullptr, "<null>"}};
    for (const Caso& c : casos) {
        // The state goes in as a quoted literal, or as the bare word NULL when antes is a null
        // pointer; quoting that word would store text instead of a null.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SITUACAO_DUPLICATA) VALUES (%1, %2)")
                    .arg(c.titulo)
                    .arg(c.antes ? QStringLiteral("'%1'").arg(QString::fromUtf8(c.antes)) : QStringLiteral("NULL")));
        MarcaDuplicataImpressa(c.titulo);
        EXPECT_EQ(Valor(QStringLiteral("SELECT NVL(SITUACAO_DUPLICATA, '<null>') FROM NORVA_FIN.TITULO_RECEBER "
                                       "WHERE SEQUENCIAL_TITULO_RECEBER = %1").arg(c.titulo)),
                  c.depois)
            << c.titulo;
    }
}

TEST_F(EdicoesEmbedded, TheDemoBoletoGoesThroughTheBanksExportToThePreviewAndGetsItsBankNumber)
{
    // The bank's row names the export that prints its boletos, so the dispatch is driven by data.
    // The assertion pins the demo's value, on which the rest of the test depends.
    const QString exportacao = Valor(QStringLiteral("SELECT PROCEDURE_IMPRIME_BOLETO FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = 1"));
    ASSERT_EQ(exportacao, "ex_imprime_boletos_nota_saida_banco_do_brasil");
    TQuery q(QStringLiteral("Data_Base"));
    // The query brings the first bank number, 500, in its own column numero_primeiro_boleto. The
    // export reads it from the data set, since nothing else passed to it carries a number.
    q.SQL.Text(QString::fromUtf8(kSqlBoletosDoBanco));
    q.ParamByName(QStringLiteral("banco")).AsInteger(1);
    TRDprint rd;
    rd.OpcoesPreview.Preview = true;
    // The hook answers for the printer setup and lets the job go on, so no window waits for a
    // user.
    rd.SetupHook = [](TRDprint&) { return true; };
    std::vector<QStringList> previstas;
    // Stores the job as plain lines. Lines count from 1 up to the page's own line count. The
    // lambda holds previstas by reference, so the vector has to live until the print call is over.
    rd.PreviewHook = [&](TRDprint&, const TPrintJob& job) {
        QStringList linhas;
        for (const TPrintPage& p : job.paginas)
            for (int l = 1; l <= p.linhas; ++l) linhas << p.LinhaTexto(l);
        previstas.push_back(linhas);
    };
    TDataSet* titulos = &q;
    TRDprint* impressora = &rd;
    EditionRegistry::Call<EditionKind::TitlesPrinter>(exportacao, titulos, impressora);

    ASSERT_EQ(previstas.size(), 1u) << "the job went to the preview";
    EXPECT_TRUE(previstas[0].join('\n').contains(QStringLiteral("3.145,00")));
    EXPECT_TRUE(previstas[0].join('\n').contains(QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")));
    // The two columns are read as one text, so number and state are checked together: 500 is the
    // first number the query supplied, and the title becomes 'I' with it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUMERO_TITULO_BANCO || '/' || SITUACAO FROM NORVA_FIN.TITULO_RECEBER "
                                   "WHERE SEQUENCIAL_TITULO_RECEBER = 8000")),
              "500/I");
    EXPECT_FALSE(demo.Banco().InTransaction());
}

TEST_F(EdicoesEmbedded, AnUnknownExportIsRefusedWithTheCallersMessage)
{
    TF_Nota_Faturada form(nullptr);
    TF_Nota_Faturada* tela = &form;
    // The kind counts as well as the name: a name in the style of the boleto exports is refused
    // when a billed-invoice edition is asked for. The refusal is its own exception type, which
    // lets a caller show its own message.
    for (const char* nome : {"", "ex_impressao_duplicata_inexistente", "ex_imprime_boletos_nota_saida_real", "system"})
        EXPECT_THROW(EditionRegistry::Call<EditionKind::BilledInvoiceForm>(QString::fromUtf8(nome), tela), EEdicaoNaoEncontrada)
            << nome;
}

TEST_F(EdicoesEmbedded, TheDotMatrixDuplicatasOfTheDemoInvoiceGoToThePreview)
{
    // Invoice 5000 under key 1 is the selection for both editions below; it is inserted once and
    // serves the two runs.
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 5000)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, MASCARA) VALUES (3, 'DOLAR', '0.00')"));
    // An index value of 2, dated ten days back, and the title's link to index 3 in the next
    // statement give the second edition something to convert with. Without them the doubled amount
    // checked at the end would have no source.
    demo.Executa(QStringLiteral("INSERT INTO NF_INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (3, SYSDATE - 10, 2)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    TF_Nota_Faturada form(nullptr);
    TF_Nota_Faturada* tela = &form;
    std::vector<TPrintJob> previstas;
    form.RDPrintDup.OpcoesPreview.Preview = true;
    form.RDPrintDup.SetupHook = [](TRDprint&) { return true; };
    // Whole jobs are kept here, not lines of text, because celula needs the line and column of
    // each print call.
    form.RDPrintDup.PreviewHook = [&](TRDprint&, const TPrintJob& job) { previstas.push_back(job); };
    auto celula = [&](int linha, int coluna) {
        for (const TRDChamada& c : previstas.back().Chamadas())
            if (c.linha == linha && c.coluna == coluna) return c.texto;
        return QStringLiteral("<none>");
    };

    // The answer has to be scripted before the call, because the edition asks for it while it
    // runs.
    dialogs.ExpectInput(QStringLiteral("Condições Especiais"), QStringLiteral("5,00%"));
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(QStringLiteral("ex_impressao_duplicata_rudelva"), tela);
    ASSERT_EQ(previstas.size(), 1u);
    EXPECT_EQ(celula(11, 29), "1500-1");
    // The amount is right-aligned in ten characters: "3.145,00" has eight, so two blanks lead and
    // the text starts at column 41.
    EXPECT_EQ(celula(11, 41), "  3.145,00");
    EXPECT_EQ(celula(20, 39), "33.666.999/0001-27");
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")), "I");

    // Runs on the same form after the first edition has already turned the title to 'I', so a
    // title marked as printed can still be printed again.
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(QStringLiteral("ex_impressao_duplicata_lisquena"), tela);
    ASSERT_EQ(previstas.size(), 2u);
    EXPECT_EQ(celula(12, 5), "  3.145,00");
    // 3.145,00 times the index value 2 gives 6.290,00, again in ten characters.
    EXPECT_EQ(celula(12, 30), "  6.290,00") << "the index of the issue date doubles the value";
    EXPECT_EQ(celula(22, 27), "33.666.999/0001-27");
}

// With the demo's ports (every port on the preview) the duplicata of the demo's configured
// edition and the bank's boleto are shown in the preview window and nothing is printed.
TEST_F(EdicoesEmbedded, WithTheDemosPortsTheDuplicataAndTheBoletoShowInThePreview)
{
    const QString ini = demo.Caminho(QStringLiteral("impressoras-demo.ini"));
    {
        // The inner block closes the file at its end, so the configuration is on disk before the
        // service is pointed at it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Portas]\nPRN=preview:\nLPT1=preview:\n");
    }
    TPortService::Instance().SetConfigFile(ini);
    std::vector<QString> previstas;
    // This hook is static and serves printers the test never sees, such as the one that shows the
    // text-file duplicata. It refers to the local vector previstas, so it must be cleared before
    // that vector goes out of scope.
    TRDprint::SetDefaultPreviewHook([&](TRDprint&, const TPrintJob& job) {
        QStringList linhas;
        for (const TPrintPage& p : job.paginas)
            for (int l = 1; l <= p.linhas; ++l) linhas << p.LinhaTexto(l);
        previstas.push_back(linhas.join('\n'));
    });

    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 5000)"));
    TF_Nota_Faturada form(nullptr);
    form.sql_impressao_duplicata = QString::fromUtf8(kSqlDuplicataDaTela);
    form.VerificouCondEspeciais = false;
    TF_Nota_Faturada* tela = &form;
    // The same configured edition that writes to the port file in the earlier test; here the
    // port's preview: setting turns its text into a preview job.
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(LeConfiguracao(QStringLiteral("imprime_duplicata")).ToString(), tela);
    ASSERT_EQ(previstas.size(), 1u);
    EXPECT_TRUE(previstas[0].contains(QStringLiteral("1500-1"))) << previstas[0].toStdString();
    EXPECT_TRUE(previstas[0].contains(QStringLiteral("SUPERMERCADO BOA COMPRA LTDA")));

    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QString::fromUtf8(kSqlBoletosDoBanco));
    q.ParamByName(QStringLiteral("banco")).AsInteger(1);
    // The preview option is not set on this printer, unlike in the earlier boleto test. The job
    // reaches the preview because of the port configuration alone.
    TRDprint rd;
    rd.SetupHook = [](TRDprint&) { return true; };
    TDataSet* titulos = &q;
    TRDprint* impressora = &rd;
    EditionRegistry::Call<EditionKind::TitlesPrinter>(Valor(QStringLiteral("SELECT PROCEDURE_IMPRIME_BOLETO FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = 1")),
                                                      titulos, impressora);
    ASSERT_EQ(previstas.size(), 2u) << "the boleto printed to its port went to the preview";
    EXPECT_TRUE(previstas[1].contains(QStringLiteral("3.145,00")));
    // porta is the file that SetUp's configuration named for PRN. Its absence shows that the new
    // configuration replaced the old one and that neither job was written there.
    EXPECT_FALSE(QFile::exists(porta));
    TRDprint::SetDefaultPreviewHook(nullptr);
}
