// The print ports that name a CUPS queue, against a real scheduler (a private cupsd,
// see CupsTestServer): a dot-matrix job and a form's text file reach the raw queue's
// device as the same bytes the file port receives (no filter touched them), and a
// stopped, refusing or unknown queue gives the port's message with the spooler's reason.
#include "platform/print/PortService.h"
#include "platform/print/RDprint.h"
#include "platform/print/TextPrint.h"
#include "support/CupsTestServer.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class PortasCups : public SuiteComCupsd {
protected:
    void SetUp() override
    {
        PulaSemCupsd();
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath(QStringLiteral("impressoras.ini"));
        saida = dir.filePath(QStringLiteral("saida.prn"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Portas]\nLPT1=queue:") + CupsTestServer::kRaw + "\nARQ=file:" + saida.toUtf8() + "\nLPT2=queue:" +
                CupsTestServer::kParada + "\nLPT3=queue:" + CupsTestServer::kRecusa + "\nLPT4=queue:Nao_Existe\n[Arquivos]\nPasta=" +
                dir.filePath(QStringLiteral("arquivos")).toUtf8() + "\n");
        f.close();
        TPortService::Instance().SetConfigFile(ini);
        servidor->Limpa();
        caminho = qgetenv("PATH");
        qputenv("PATH", dir.path().toUtf8());  // no lp to start
    }
    void TearDown() override
    {
        TPortService::Instance().SetConfigFile(QString());
        if (!caminho.isNull()) qputenv("PATH", caminho);
    }
    QByteArray Arquivo() const
    {
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString Mensagem(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const EPrinterError& e) {
            return e.Message();
        }
        return QStringLiteral("(nenhum erro)");
    }
    static void Forma(TRDprint& rd, const QString& porta)
    {
        rd.PortaComunicacao = porta;
        rd.TitulodoRelatorio = QStringLiteral("Nota 4711");
        rd.Abrir();
        rd.Imp(1, 1, QStringLiteral("FRIGORÍFICO SÃO JOÃO LTDA"));
        rd.Imp(3, 10, QStringLiteral("PICANHA BOVINA RESFRIADA      12,500 KG"));
        rd.Novapagina();
        rd.Imp(2, 40, QStringLiteral("TOTAL R$ 1.234,56"));
        rd.Fechar();
    }
    QTemporaryDir dir;
    QString ini, saida;
    QByteArray caminho;
};
} // namespace

TEST_F(PortasCups, ADotMatrixJobReachesTheRawQueueAsTheFilePortGetsIt)
{
    TRDprint noArquivo, naFila;
    Forma(noArquivo, QStringLiteral("ARQ"));
    const QByteArray esperado = Arquivo();
    ASSERT_TRUE(esperado.startsWith(QByteArray("\x1b@", 2)));
    ASSERT_TRUE(esperado.contains("PICANHA BOVINA RESFRIADA"));
    Forma(naFila, QStringLiteral("LPT1"));
    EXPECT_EQ(servidor->Saida(), esperado);

    // A form's text file, condensed escapes and all.
    servidor->Limpa();
    const QByteArray texto = TArquivoImpressao::CondensadoLiga() + "DUPLICATA 1500-1\r\n\r\nS\xc3O PAULO\r\n\f" +
                             TArquivoImpressao::CondensadoDesliga() + "FIM\r\n";
    TPortService::Instance().Enviar(QStringLiteral("LPT1"), texto, QStringLiteral("Dup.txt"));
    EXPECT_EQ(servidor->Saida(), texto);
}

TEST_F(PortasCups, StoppedRefusingAndUnknownQueuesGiveThePortsMessageWithTheSpoolersReason)
{
    auto& ps = TPortService::Instance();
    EXPECT_EQ(Mensagem([&] { ps.Enviar(QStringLiteral("LPT2"), "X\f"); }),
              QStringLiteral("Falha ao enviar à fila de impressão \"Parada\": Sem papel na bandeja"));
    const QString recusa = Mensagem([&] { ps.Enviar(QStringLiteral("LPT3"), "X\f"); });
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Falha ao enviar à fila de impressão \"Recusa\": "))) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(QStringLiteral("\"Recusa\":")) && recusa.count(QStringLiteral("Recusa")) == 2) << recusa.toStdString();
    const QString sumida = Mensagem([&] { ps.Enviar(QStringLiteral("LPT4"), "X\f"); });
    EXPECT_TRUE(sumida.startsWith(QStringLiteral("Falha ao enviar à fila de impressão \"Nao_Existe\": "))) << sumida.toStdString();
    EXPECT_GT(sumida.size(), QStringLiteral("Falha ao enviar à fila de impressão \"Nao_Existe\": ").size());
    // A dot-matrix job on the stopped queue is refused at Fechar.
    TRDprint rd;
    EXPECT_TRUE(Mensagem([&] { Forma(rd, QStringLiteral("LPT2")); }).contains(QStringLiteral("Sem papel na bandeja")));
    EXPECT_TRUE(servidor->Saida(200).isEmpty());
}
