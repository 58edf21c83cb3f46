/*
 * Counts and joins PDF pages with qpdf. OpenPdf is the common entry and turns qpdf's exceptions
 * into EPdfMergeError; the merge builds the whole result in memory and touches the target file
 * last. TCPDFSplitMergeObj just splits its list and calls MergePdfFiles.
 */
#include "platform/os/PdfMerge.h"
#include "platform/os/Files.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

// This code uses std::shared_ptr only, never the old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <vector>

namespace {
std::unique_ptr<QPDF> OpenPdf(const QString& path)
{
    const QString local = ToLocalPath(path);
    if (!QFileInfo(local).isFile()) throw EPdfMergeError(QStringLiteral("Arquivo PDF não encontrado: %1").arg(path));
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    try {
        pdf->processFile(QFile::encodeName(local).constData());
    } catch (const std::exception& e) {
        throw EPdfMergeError(QStringLiteral("Arquivo PDF inválido ou danificado: %1 (%2)").arg(path, QString::fromLocal8Bit(e.what())));
    }
    // A file that opened without a password is refused when its permissions deny both full
    // modification and extraction; allowing either one is enough.
    if (pdf->isEncrypted() && !pdf->allowModifyAll() && !pdf->allowExtractAll())
        throw EPdfMergeError(QStringLiteral("Arquivo PDF protegido por senha: %1").arg(path));
    return pdf;
}
}  // namespace

int PdfPageCount(const QString& path)
{
    auto pdf = OpenPdf(path);
    try {
        return int(QPDFPageDocumentHelper(*pdf).getAllPages().size());
    } catch (const std::exception& e) {
        throw EPdfMergeError(QStringLiteral("Arquivo PDF inválido ou danificado: %1 (%2)").arg(path, QString::fromLocal8Bit(e.what())));
    }
}

void MergePdfFiles(const QStringList& inputs, const QString& output)
{
    if (inputs.isEmpty()) throw EPdfMergeError(QStringLiteral("Nenhum arquivo PDF informado para juntar."));
    if (output.trimmed().isEmpty()) throw EPdfMergeError(QStringLiteral("Arquivo de destino da junção de PDF não informado."));
    // Declared before out, so destroyed after it. Copied pages still draw their stream data from
    // the source documents when the writer runs, so the sources must outlive w.write().
    std::vector<std::unique_ptr<QPDF>> sources;
    QPDF out;
    out.setSuppressWarnings(true);
    std::shared_ptr<Buffer> buffer;
    QString current;
    try {
        out.emptyPDF();
        QPDFPageDocumentHelper target(out);
        for (const QString& in : inputs) {
            // Tells the handler below which input was being read. It is cleared before writing, so
            // a write error is not blamed on the last input.
            current = in;
            sources.push_back(OpenPdf(in));
            // False means "not first": the page is appended, which keeps the input order.
            for (auto& page : QPDFPageDocumentHelper(*sources.back()).getAllPages()) target.addPage(page, false);
        }
        current.clear();
        QPDFWriter w(out);
        w.setOutputMemory();
        w.write();
        buffer = w.getBufferSharedPointer();
    } catch (const EPdfMergeError&) {
        // Already names its file, so it passes unchanged.
        throw;
    } catch (const std::exception& e) {
        if (!current.isEmpty())
            throw EPdfMergeError(QStringLiteral("Arquivo PDF inválido ou danificado: %1 (%2)").arg(current, QString::fromLocal8Bit(e.what())));
        throw EPdfMergeError(QStringLiteral("Falha ao juntar os arquivos PDF: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    try {
        WriteFileAtomic(output, QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), int(buffer->getSize())));
    } catch (const EOSError& e) {
        throw EPdfMergeError(e.Message());
    }
}

void TCPDFSplitMergeObj::Merge(const QString& filesJoinedByPipe, const QString& target)
{
    QStringList files;
    // Blank parts are skipped: "a.pdf| |b.pdf" gives two files. A list with nothing but blanks
    // ends in the empty-list error of MergePdfFiles.
    for (const QString& f : filesJoinedByPipe.split(QLatin1Char('|')))
        if (!f.trimmed().isEmpty()) files << f.trimmed();
    MergePdfFiles(files, target);
}
