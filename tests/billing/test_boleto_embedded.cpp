// The boleto of a title the billing run generated on the embedded demo database: filled
// again as the generation fills it, previewed and written as a PDF whose bar code and
// digitable line are those the run stored on the title.
#include "billing/U_Faturamento.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/boleto/forms/gbBoleto5.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/SalvaTela.h"
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <gtest/gtest.h>

namespace {

// Runs an external program and returns what it printed; one that fails to start yields empty
// output, which the comparisons below then reject. The test prepares a bank account and lets the
// billing screen generate the boleto, then reads the title's bar code and digitable line from the
// database. From the title's number alone it rebuilds the boleto and compares preview and PDF with
// those two values, using the external tools to read the PDF independently of the code that drew
// it.
QByteArray Saida(const QString& prog, const QStringList& args)
{
    QProcess p;
    p.start(prog, args);
    p.waitForStarted(10000);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

TEST(EmbeddedBoleto, TheBilledDemoTitlePrintsTheBoletoTheRunStored)
{
    DemoEmbutido demo;
    // The demo load list's orders are charged by boleto through bank 1's account, with
    // the agreement and nosso-número range a bank gives, homologated; the run then
    // generates the boletos.
    for (const char* sql : {
             "UPDATE NORVA_VEN.PARAMETROS SET INCLUIR_LINHA_DIGITAVEL_DANFE = 1 WHERE CODIGO_EMPRESA = 1",
             "INSERT INTO NORVA_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, DIGITO, NOME) VALUES (1, '3345', '6', 'CENTRO')",
             "UPDATE NORVA_FIN.CONTA_CORRENTE SET NOME = 'MOVIMENTO', CODIGO_AGENCIA = '3345', CODIGO_CEDENTE = '45120', DIGITO_CEDENTE = '7', "
             "CODIGO_CONVENIO = '123456', CARTEIRA = '18', NOSSO_NUMERO_INI = 12345600001, NOSSO_NUMERO_FIM = 12345699999 "
             "WHERE SEQUENCIAL_CONTA_CORRENTE = 1",
             "INSERT INTO NORVA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (2, 1)",
             "UPDATE NORVA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2, CODIGO_BANCO = 1, SEQUENCIAL_CONTA_CORRENTE = 1 WHERE SEQUENCIAL_ROMANEIO = 1001"}) demo.Executa(QString::fromUtf8(sql));
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", demo.Caminho(QStringLiteral("tmp")).toLocal8Bit());
    QDir().mkpath(demo.Caminho(QStringLiteral("tmp")));

    {
        // Form and scripts end with this block, so the checks after it rest on what the run
        // stored, not on screen state.
        DialogScript dialogs;
        ModalScript modal;
        TF_Faturamento f(Application);
        f.Show();
        f.cbAptosFaturar->Checked(true);
        f.b_executaClick(nullptr);
        ASSERT_TRUE(f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
        // The row is marked for billing in an edit that is posted before the button is clicked.
        f.Q_Romaneio.Edit();
        f.Q_Romaneio.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
        f.Q_Romaneio.Post();
        // Both answers are queued first, since the dialogs come up during the click.
        dialogs.Expect(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
        dialogs.Expect(QStringLiteral("Processamento Concluído!"), mrOk);
        f.b_faturar->Click();
    }

    TQuery q(QStringLiteral("Data_Base"));
    // Goes from load list to outgoing invoice to title. Titles without a digitable line are left
    // out, and the ordering makes the lowest-numbered one the title under test.
    q.SQL.Add(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_BARRAS, T.LINHA_DIGITAVEL"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS"));
    q.SQL.Add(QStringLiteral(" WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"));
    q.SQL.Add(QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = :R"));
    q.SQL.Add(QStringLiteral("   AND T.LINHA_DIGITAVEL IS NOT NULL ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    q.Params[0].AsFloat(1001);
    q.Open();
    ASSERT_FALSE(q.IsEmpty()) << "the billing run stored no boleto";
    const double seq = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    const QString codigo = q.FieldByName(QStringLiteral("CODIGO_BARRAS")).AsString();
    const QString linha = q.FieldByName(QStringLiteral("LINHA_DIGITAVEL")).AsString();

    TgbTitulo t = TF_eDocImpressaoBoleto::TituloGerado(seq);
    QStringList vistos;
    // The hook is static and captures a local list by reference, so it is removed right after the
    // preview.
    TRpReport::SetPreviewHook([&](TRpReport& r) {
        r.Prepare();
        vistos << r.Pages().front().Texts();
        SalvaTela(r.PageImage(1, 120), QStringLiteral("boleto_demo.png"));
    });
    t.Visualizar();
    TRpReport::SetPreviewHook(nullptr);
    EXPECT_TRUE(vistos.contains(linha));

    QStringList instrucoes;
    const QString pdf = t.GerarPDF(QStringLiteral("N"), QStringLiteral("A"), instrucoes);
    const QString png = demo.Caminho(QStringLiteral("ficha"));
    // At 200 dpi an A4 page is 1654 by 2339 pixels; starting at 1496 and taking 843 rows reaches
    // exactly 2339, the full-width foot of the page. With -singlefile the image gets no page
    // number, so its name is the given path plus ".png".
    Saida(QStringLiteral("pdftoppm"), {"-r", "200", "-y", "1496", "-H", "843", "-W", "1654", "-gray", "-png", "-singlefile", pdf, png});
    // All symbologies are switched off and only interleaved 2 of 5 is switched on again, so no
    // other kind of code can be reported. Raw output has no type prefix, and trimming drops the
    // line end.
    const QString lido = QString::fromUtf8(Saida(QStringLiteral("zbarimg"), {"--quiet", "--raw", "-Sdisable", "-Si25.enable", png + ".png"})).trimmed();
    EXPECT_EQ(lido, codigo);
    // Whitespace is collapsed on both sides because text extraction may space or break the line
    // differently.
    EXPECT_TRUE(QString::fromUtf8(Saida(QStringLiteral("pdftotext"), {pdf, "-"})).simplified().contains(linha.simplified()));

    // The variable belongs to the whole process, so the value saved at the start is put back for
    // later tests.
    qputenv("TMPDIR", tmp);
}

}  // namespace
