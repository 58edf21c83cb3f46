// The boleto of a title the billing run generated on the embedded demo database: the run
// stores one PDF per boleto title with its digitable line, which reaches the invoice's
// electronic document; the stored PDF carries that line and the bar code the boleto of
// the title is built with, and the title's boleto made again shows the same line.
#include "billing/faturamento/U_Faturamento.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "finance/boleto/forms/gbBoleto5.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/SalvaTela.h"
#include "tests/billing/FaturamentoDemoTeste.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <gtest/gtest.h>

namespace {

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
    // the agreement and nosso-número range a bank gives, in homologation (the demo data).
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", demo.Caminho(QStringLiteral("tmp")).toLocal8Bit());
    QDir().mkpath(demo.Caminho(QStringLiteral("tmp")));

    {
        DialogScript dialogs;
        ModalScript modal;
        TF_Faturamento f(Application);
        f.Show();
        f.cbAptosFaturar->Checked(true);
        f.b_executaClick(nullptr);
        ASSERT_TRUE(f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
        FaturaRomaneioCorrenteDemo(f, dialogs);
    }

    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.LINHA_DIGITAVEL_BOLETO, B.BOLETO_IMPRESSO, B.NOME_ARQUIVO, NF.LINHA_DIGITAVEL NFE_LINHA"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS,"));
    q.SQL.Add(QStringLiteral("       NORVA_FIN.TITULO_RECEBER_BOLETO B, NORVA_NFE.NOTA_FISCAL NF"));
    q.SQL.Add(QStringLiteral(" WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"));
    q.SQL.Add(QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = :R"));
    q.SQL.Add(QStringLiteral("   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    q.Params[0].AsFloat(1001);
    q.Open();
    ASSERT_FALSE(q.IsEmpty()) << "the billing run stored no boleto";
    int boletos = 0;
    for (q.First(); !q.Eof(); q.Next()) ++boletos;
    TQuery titulos(QStringLiteral("Data_Base"));
    titulos.SQL.Text(QStringLiteral("SELECT COUNT(*) N FROM NORVA_FIN.TITULO_RECEBER_BOLETO"));
    titulos.Open();
    EXPECT_EQ(titulos.FieldByName(QStringLiteral("N")).AsInteger(), boletos) << "one stored boleto per boleto title";
    q.First();
    const double seq = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    const QString linha = q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).AsString();
    ASSERT_EQ(linha.size(), 54) << linha.toStdString();
    EXPECT_TRUE(q.FieldByName(QStringLiteral("NFE_LINHA")).AsString().contains(linha));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().startsWith(QStringLiteral("Tit")));
    const QString pdf = demo.Caminho(QStringLiteral("armazenado.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(q.FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes());
    }
    EXPECT_TRUE(QString::fromUtf8(Saida(QStringLiteral("pdftotext"), {pdf, "-"})).simplified().contains(linha.simplified()));

    // The title's boleto made again as a receivable screen asks for it: the title under
    // key 10, generated anew on a screen of its own. It keeps the nosso número the run
    // gave it, so the screen's boleto carries the stored line; the stored boleto is not
    // listed to print again (only titles without one are).
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, %1)").arg(seq, 0, 'f', 0));
    TF_eDocImpressaoBoleto tela(static_cast<TComponent*>(nullptr));
    tela.Empresa = 1.0;
    tela.SetEnviaBoletoApenasSeNaoExistir(1);
    {
        DialogScript dialogs;
        ModalScript modal;
        ASSERT_TRUE(tela.GerarBoleto(QStringLiteral("M"), QStringLiteral("V"), 0, demo.Hoje(), QString(), true, false, false));
    }
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1").arg(seq, 0, 'f', 0)),
              QStringList{tela.gbBoleto.NossoNumero});
    TgbTitulo& t = tela.gbBoleto;
    const QString codigo = t.CodigoBarra().Codigo;
    EXPECT_EQ(t.CodigoBarra().LinhaDigitavel(), linha);
    const QString png = demo.Caminho(QStringLiteral("ficha"));
    Saida(QStringLiteral("pdftoppm"), {"-r", "200", "-y", "1496", "-H", "843", "-W", "1654", "-gray", "-png", "-singlefile", pdf, png});
    const QString lido = QString::fromUtf8(Saida(QStringLiteral("zbarimg"), {"--quiet", "--raw", "-Sdisable", "-Si25.enable", png + ".png"})).trimmed();
    EXPECT_EQ(lido, codigo);

    QStringList vistos;
    TRpReport::SetPreviewHook([&](TRpReport& r) {
        r.Prepare();
        vistos << r.Pages().front().Texts();
        SalvaTela(r.PageImage(1, 120), QStringLiteral("boleto_demo.png"));
    });
    t.Visualizar();
    TRpReport::SetPreviewHook(nullptr);
    EXPECT_TRUE(vistos.contains(linha));

    qputenv("TMPDIR", tmp);
}

}  // namespace
