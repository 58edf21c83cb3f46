#include "platform/print/TextPrint.h"
#include "platform/print/PortService.h"

QByteArray TArquivoImpressao::CondensadoLiga() { return QByteArray("\x1b\x0f", 2); }
QByteArray TArquivoImpressao::CondensadoDesliga() { return QByteArray("\x1b\x12", 2); }

TArquivoImpressao::~TArquivoImpressao()
{
    if (f_.isOpen()) f_.close();
}

void TArquivoImpressao::Abrir(const QString& caminho)
{
    if (f_.isOpen()) f_.close();
    f_.setFileName(caminho);
    if (!f_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EPrinterError(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(caminho, f_.errorString()));
}

void TArquivoImpressao::Grava(const QByteArray& b)
{
    if (!f_.isOpen()) throw EInvalidOperation(QStringLiteral("Arquivo de impressão não está aberto."));
    if (f_.write(b) != b.size())
        throw EPrinterError(QStringLiteral("Falha ao gravar o arquivo \"%1\": %2").arg(f_.fileName(), f_.errorString()));
}

void TArquivoImpressao::Linha(const QString& texto) { Grava(texto.toLatin1() + "\r\n"); }

void TArquivoImpressao::LinhaBytes(const QByteArray& bytes) { Grava(bytes + "\r\n"); }

void TArquivoImpressao::Fechar()
{
    if (f_.isOpen()) {
        if (!f_.flush())
            throw EPrinterError(QStringLiteral("Falha ao gravar o arquivo \"%1\": %2").arg(f_.fileName(), f_.errorString()));
        f_.close();
    }
}

void TArquivoImpressao::Enviar(const QString& porta)
{
    Fechar();
    TPortService::Instance().EnviarArquivo(porta, f_.fileName());
}
