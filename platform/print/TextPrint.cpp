/*
 * Writes a form's lines to a uniquely named file and hands the finished file to the port service.
 * Abrir starts a file, the line methods all write through Grava, and Enviar closes it before
 * sending. A failed write or flush is remembered until the next Abrir, so even a caller that
 * swallowed the exception cannot send a partial file.
 */
#include "platform/print/TextPrint.h"
#include "platform/print/PortService.h"
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>

QByteArray TArquivoImpressao::CondensadoLiga() { return QByteArray("\x1b\x0f", 2); }
QByteArray TArquivoImpressao::CondensadoDesliga() { return QByteArray("\x1b\x12", 2); }

TArquivoImpressao::~TArquivoImpressao()
{
    if (f_.isOpen()) f_.close();
}

void TArquivoImpressao::Abrir(const QString& nome)
{
    if (f_.isOpen()) f_.close();
    falhou_ = false;
    const QFileInfo fi(nome);
    // Comparing with fileName() refuses forward slashes; the backslash needs its own test because
    // Qt treats it as a separator only on Windows. The leading dot rules out ".." and names
    // without a base.
    if (nome.isEmpty() || fi.fileName() != nome || nome.contains(QLatin1Char('\\')) || nome.startsWith(QLatin1Char('.')))
        throw EPrinterError(QStringLiteral("Nome de arquivo de impressão inválido: \"%1\".").arg(nome));
    const QString pasta = TPortService::Instance().PastaArquivos();
    const QString sufixo = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    // A unique name made and created in one step: no other run can take it.
    QTemporaryFile t(pasta + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral("-XXXXXX") + sufixo);
    // The file must outlive this temporary object, since f_ reopens it by name below.
    t.setAutoRemove(false);
    if (!t.open())
        throw EPrinterError(QStringLiteral("Não foi possível criar o arquivo de impressão em \"%1\": %2").arg(pasta, t.errorString()));
    const QString caminho = t.fileName();
    t.close();
    nome_ = nome;
    f_.setFileName(caminho);
    if (!f_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EPrinterError(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(caminho, f_.errorString()));
}

void TArquivoImpressao::Grava(const QByteArray& b)
{
    if (!f_.isOpen()) throw EInvalidOperation(QStringLiteral("Arquivo de impressão não está aberto."));
    if (f_.write(b) != b.size()) {
        falhou_ = true;
        throw EPrinterError(QStringLiteral("Falha ao gravar o arquivo \"%1\": %2").arg(f_.fileName(), f_.errorString()));
    }
}

void TArquivoImpressao::Linha(const QString& texto) { Grava(RDCodifica(texto, tcCp1252) + "\r\n"); }

void TArquivoImpressao::LinhaBytes(const QByteArray& bytes) { Grava(bytes + "\r\n"); }

void TArquivoImpressao::Fechar()
{
    if (f_.isOpen()) {
        // close() reports no result, so the flush is done separately to catch buffered data that
        // could not be written.
        const bool ok = f_.flush();
        f_.close();
        if (!ok) {
            falhou_ = true;
            throw EPrinterError(QStringLiteral("Falha ao gravar o arquivo \"%1\": %2").arg(f_.fileName(), f_.errorString()));
        }
    }
}

void TArquivoImpressao::Enviar(const QString& porta)
{
    // The path stays set after closing, so Enviar works whether or not Fechar was called before.
    if (f_.fileName().isEmpty()) throw EInvalidOperation(QStringLiteral("Arquivo de impressão não foi aberto."));
    Fechar();
    if (falhou_)
        throw EPrinterError(QStringLiteral("O arquivo \"%1\" não foi gravado por inteiro e não foi enviado à impressora.").arg(f_.fileName()));
    TPortService::Instance().EnviarArquivo(porta, f_.fileName(), nome_);
}
