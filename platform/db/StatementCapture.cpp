/*
 * Writes each distinct SQL text to a capture file as one escaped, tab-separated line. Record tests
 * Enabled, takes the origin from the calling thread's fixture depth, drops repeats under the
 * file's lock and appends the line. The file object is made on first use and shared by the
 * process's threads, so a path set in the environment after that has no effect.
 */
#include "platform/db/StatementCapture.h"
#include <QtCore/QByteArray>
#include <QtCore/QSet>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace StatementCapture {
namespace {

// A count, so that scopes nest: with two open, closing the inner one leaves 1 and statements are
// still marked 'F'. Being per thread, a scope does not mark what other threads send.
thread_local int fixtureDepth = 0;

struct TCaptureFile {
    int fd = -1;
    std::mutex lock;
    QSet<QString> seen;

    TCaptureFile()
    {
        const QByteArray path = qgetenv("NF_SQL_CAPTURE");
        if (path.isEmpty()) return;
        // Appended by every process of a test run at once: one write per record.
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    }
    ~TCaptureFile()
    {
        if (fd >= 0) ::close(fd);
    }
};

TCaptureFile& File()
{
    static TCaptureFile f;
    return f;
}

// One record a line: origin, connection, the text with backslash, tab and line breaks
// escaped.
QByteArray Line(char origin, const char* connection, const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    out += origin;
    out += '\t';
    out += connection;
    out += '\t';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    out += '\n';
    return out;
}

} // namespace

bool Enabled()
{
    static const bool on = File().fd >= 0;
    return on;
}

void Record(const char* connection, const QString& text)
{
    if (!Enabled()) return;
    const char origin = fixtureDepth > 0 ? 'F' : 'M';
    TCaptureFile& f = File();
    // The origin is part of the key, so a text sent both inside and outside a fixture scope is
    // written once as 'F' and once as 'M'.
    const QString key = QLatin1Char(origin) + QLatin1String(connection) + QLatin1Char('\t') + text;
    std::lock_guard<std::mutex> g(f.lock);
    if (f.seen.contains(key)) return;
    f.seen.insert(key);
    const QByteArray line = Line(origin, connection, text);
    const char* p = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(f.fd, p, static_cast<size_t>(left));
        if (n <= 0) return;
        p += n;
        left -= n;
    }
}

TFixtureScope::TFixtureScope() { ++fixtureDepth; }
TFixtureScope::~TFixtureScope() { --fixtureDepth; }

} // namespace StatementCapture
