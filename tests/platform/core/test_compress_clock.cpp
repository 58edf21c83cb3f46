// gzip and Base64 against the gzip program, and waits under the fake clock.
#include "platform/core/Clock.h"
#include "platform/core/Compress.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>
#include <ctime>

namespace {
// The bytes `gzip -c` makes of data.
QByteArray GzipProgram(const QByteArray& data, const QStringList& extra = {})
{
    QProcess p;
    p.start(QStringLiteral("gzip"), QStringList{QStringLiteral("-c")} + extra);
    if (!p.waitForStarted()) return {};
    p.write(data);
    p.closeWriteChannel();
    p.waitForFinished();
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}
}  // namespace

TEST(Compress, InflatesWhatTheGzipProgramMade)
{
    QByteArray xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe><xNome>Frigorífico São João</xNome></resNFe>").toUtf8();
    QByteArray big;
    for (int i = 0; i < 20000; ++i) big += "<det nItem=\"" + QByteArray::number(i) + "\"/>";
    for (const QByteArray& data : {xml, big, QByteArray()}) {
        const QByteArray gz = GzipProgram(data, {QStringLiteral("-9")});
        ASSERT_FALSE(gz.isEmpty());
        EXPECT_EQ(DecompressGzip(gz), data);
        EXPECT_EQ(DecompressGzip(CompressGzip(data)), data);
    }
    // Two members one after the other, as `cat a.gz b.gz` gives.
    EXPECT_EQ(DecompressGzip(GzipProgram("abc") + GzipProgram("def")), QByteArray("abcdef"));
    // docZip: Base64 of the gzip, wrapped at 76 columns as some servers send it.
    QString docZip = EncodeBase64(GzipProgram(xml));
    for (int i = 76; i < docZip.size(); i += 78) docZip.insert(i, QStringLiteral("\r\n"));
    EXPECT_EQ(DecompressBase64Gzip(docZip), QString::fromUtf8(xml));
}

TEST(Compress, RefusesWhatIsNotWholeGzip)
{
    const QByteArray gz = GzipProgram(QByteArray(5000, 'x') + "fim");
    ASSERT_FALSE(gz.isEmpty());
    QByteArray corrupt = gz;
    corrupt[gz.size() - 6] = char(corrupt[gz.size() - 6] ^ 0x55);  // CRC no longer matches
    const QByteArray cases[] = {QByteArray("<xml/>"), gz.left(gz.size() / 2), gz.left(gz.size() - 4), corrupt};
    for (const QByteArray& c : cases) EXPECT_THROW(DecompressGzip(c), ECompressionError);
    EXPECT_THROW(DecompressGzip(gz, 1000), ECompressionError);  // more than the limit
    EXPECT_EQ(DecompressGzip(gz, 5003).size(), 5003);
}

TEST(Compress, Base64RefusesForeignCharacters)
{
    EXPECT_EQ(DecodeBase64(QStringLiteral("Sm/Do28=")), QStringLiteral("João").toUtf8());
    EXPECT_EQ(EncodeBase64(QStringLiteral("João").toUtf8()), QStringLiteral("Sm/Do28="));
    EXPECT_THROW(DecodeBase64(QStringLiteral("Sm9%Do28=")), EConvertError);
    EXPECT_THROW(DecodeBase64(QStringLiteral("Sm9=Do28")), EConvertError);
}

TEST(Clock, WaitLoopUnderTheFakeClockRunsAtOnce)
{
    auto fake = std::make_shared<FakeClock>(TDateTime(46000.5));
    ScopedClock scope(fake);
    // Three tries a second apart until "ready": the shape of the status polls.
    int tries = 0;
    bool ready = false;
    for (int attempt = 1; attempt <= 3 && !ready; ++attempt) {
        ++tries;
        ready = attempt == 3;
        if (!ready) Sleep(1000);
    }
    EXPECT_TRUE(ready);
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(fake->Sleeps(), 2);
    EXPECT_EQ(fake->SleptMs(), 2000);
    EXPECT_NEAR(Now().Days() - 46000.5, 2.0 / 86400.0, 1e-9);
    Sleep(-5);  // a negative wait waits nothing
    EXPECT_EQ(fake->SleptMs(), 2000);
}

// The program's clock reads the company's zone on a machine whose clock runs in UTC: the
// wall-clock time is three hours behind UTC at "-03:00", and the offset sent with it says
// so; an invalid zone goes back to the machine's.
TEST(Clock, TheProgramsTimeFollowsTheChosenZoneWhateverTheMachines)
{
    const QByteArray antes = qgetenv("TZ");
    qputenv("TZ", "UTC");
    tzset();
    SetProgramTimeZone(TimeZoneFromOffset(QStringLiteral("-03:00")));
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const double esperado = TDateTime::FromQDateTime(utc.addSecs(-3 * 3600).toUTC()).value;
    EXPECT_NEAR(SystemClock().Now().value, esperado, 60.0 / 86400);
    EXPECT_EQ(ProgramUtcOffset(), QStringLiteral("-03:00"));
    EXPECT_EQ(ProgramNow().offsetFromUtc(), -3 * 3600);
    SetProgramTimeZone(QTimeZone());
    EXPECT_NEAR(SystemClock().Now().value, TDateTime::FromQDateTime(utc).value, 60.0 / 86400);
    EXPECT_EQ(ProgramUtcOffset(), QStringLiteral("+00:00"));
    antes.isNull() ? qunsetenv("TZ") : qputenv("TZ", antes);
    tzset();

    EXPECT_EQ(TimeZoneFromOffset(QStringLiteral("-0400")).offsetFromUtc(QDateTime::currentDateTimeUtc()), -4 * 3600);
    EXPECT_EQ(TimeZoneFromOffset(QStringLiteral(" +05:30 ")).offsetFromUtc(QDateTime::currentDateTimeUtc()), 5 * 3600 + 1800);
    for (const char* ruim : {"", "03:00", "-3:00", "America/Sao_Paulo", "-03:00x"})
        EXPECT_FALSE(TimeZoneFromOffset(QString::fromLatin1(ruim)).isValid()) << ruim;
}
