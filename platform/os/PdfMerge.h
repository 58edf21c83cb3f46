#pragma once
// Joining PDF documents with the qpdf library: the pages of each input, in list
// order, into one output written atomically (a failed merge leaves the target as it
// was). Missing, unreadable, encrypted or damaged inputs give EPdfMergeError naming
// the file.
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

class EPdfMergeError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EPdfMergeError"; }
};

void MergePdfFiles(const QStringList& inputs, const QString& output);
int PdfPageCount(const QString& path);

// The split-and-merge component as the screens call it: the inputs joined by "|".
class TCPDFSplitMergeObj {
public:
    void Merge(const QString& filesJoinedByPipe, const QString& target);
};
