// Serial port and bar-code framing over a pseudo-terminal pair.
#include "platform/os/ComPortSetupDialog.h"
#include "platform/os/Serial.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <memory>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {
// A pseudo-terminal pair: the test plays the device on master, and TComPort opens the path in
// slave. If creation fails, slave stays empty, which is what each test asserts against before
// using it.
struct Pty {
    int master = -1;
    QString slave;
    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // The slave side cannot be opened until grantpt and unlockpt have both succeeded, so its
        // name is taken after them.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
        slave = QString::fromLocal8Bit(ptsname(master));
    }
    ~Pty()
    {
        if (master >= 0) close(master);
    }
    // A short write would leave the reader waiting for bytes that were not sent, so the whole
    // chunk must be accepted.
    void Send(const QByteArray& d) const { ASSERT_EQ(write(master, d.constData(), d.size()), d.size()); }
};

// Lets the port's notifier run until the condition holds (bounded).
bool PumpUntil(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (done()) return true;  // asked once per round: the condition may consume data
        // Checked after the condition, so the condition is tried at least once even with a limit
        // of 0.
        if (t.elapsed() >= ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}
}  // namespace

TEST(Serial, DevicePathsAndOpenErrors)
{
    // COM numbers start at 1 and ttyS numbers at 0, so COM2 becomes /dev/ttyS1. Letter case does
    // not matter, a bare device name gets the /dev/ prefix, and a full path is kept as it is.
    EXPECT_EQ(TComPort::DevicePath("COM2"), QStringLiteral("/dev/ttyS1"));
    EXPECT_EQ(TComPort::DevicePath("com1"), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(TComPort::DevicePath("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(TComPort::DevicePath("/dev/pts/3"), QStringLiteral("/dev/pts/3"));
    TComPort::SetPortMapping("COM3", "/dev/ttyUSB1");
    EXPECT_EQ(TComPort::DevicePath("COM3"), QStringLiteral("/dev/ttyUSB1"));
    // An empty path removes the mapping. Mappings are static, shared by all ports, so leaving this
    // one would change what COM3 means to later tests.
    TComPort::SetPortMapping("COM3", QString());
    EXPECT_EQ(TComPort::DevicePath("COM3"), QStringLiteral("/dev/ttyS2"));

    TComPort port;
    port.Port = "/dev/nao-existe-porta";
    bool changed = false;
    // A failed Open must not be announced as a change: the port was closed before and still is.
    port.OnConnectionChange = [&](TComPort&, bool) { changed = true; };
    try {
        port.Open();
        FAIL() << "no exception";
    } catch (const EComPort& e) {
        EXPECT_TRUE(e.Message().contains("/dev/nao-existe-porta")) << e.what();
    }
    EXPECT_FALSE(port.Connected());
    EXPECT_FALSE(changed);
    EXPECT_THROW(port.WriteStr("x"), EComPort);
}

TEST(Serial, SetupDialogShowsAndAppliesTheSettings)
{
    TComPort port;
    port.Port = "COM2";
    port.BaudRate = br9600;
    port.StopBits = sbOne5StopBits;
    TComPortSetupDialog dlg;
    dlg.LoadFrom(port);
    EXPECT_EQ(dlg.PortBox->currentText(), QStringLiteral("COM2"));
    EXPECT_EQ(dlg.BaudBox->currentText(), QStringLiteral("9600"));
    // The box shows a decimal comma, so the label is 1,5 and not 1.5.
    EXPECT_EQ(dlg.StopBitsBox->currentText(), QStringLiteral("1,5"));
    dlg.PortBox->setCurrentText("/dev/ttyUSB0");
    dlg.BaudBox->setCurrentIndex(dlg.BaudBox->findText("38400"));
    dlg.ParityBox->setCurrentIndex(dlg.ParityBox->findText("Par"));
    dlg.FlowBox->setCurrentIndex(dlg.FlowBox->findText("Hardware"));
    dlg.ApplyTo(port);
    EXPECT_EQ(port.Port, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(port.BaudRate, br38400);
    EXPECT_EQ(port.Parity.Bits, prEven);
    EXPECT_EQ(port.FlowControl.FlowControl, fcHardware);
    // The stop bits were not edited in the dialog, so the value loaded from the port must come
    // back unchanged.
    EXPECT_EQ(port.StopBits, sbOne5StopBits);

    // Shown modally: OK applies, Cancel leaves the port alone.
    // Answers the dialog once it is up (retrying for a while, so a slow start never
    // leaves the test waiting on a modal window).
    std::function<void(bool, int)> answer = [&answer](bool ok, int triesLeft) {
        // The first call passes 100 and fires as soon as an event loop runs. Each retry waits 50
        // ms and counts down, which gives the dialog about 100 x 50 ms = 5 seconds to appear
        // before the answer gives up.
        QTimer::singleShot(triesLeft == 100 ? 0 : 50, [ok, triesLeft, &answer] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) {
                if (triesLeft > 0) answer(ok, triesLeft - 1);
                return;
            }
            // COM7 is entered before cancelling as well as before accepting, so the cancelled
            // round shows that an edited value is really discarded.
            if (auto* c = d->findChild<QComboBox*>()) c->setCurrentText("COM7");
            ok ? d->accept() : d->reject();
        });
    };
    // The answer is queued before the dialog opens, because ShowSetupDialog blocks in its own
    // event loop until the dialog is closed.
    answer(false, 100);
    EXPECT_FALSE(port.ShowSetupDialog());
    EXPECT_EQ(port.Port, QStringLiteral("/dev/ttyUSB0"));
    answer(true, 100);
    EXPECT_TRUE(port.ShowSetupDialog());
    EXPECT_EQ(port.Port, QStringLiteral("COM7"));

    int calls = 0;
    // The hook stands in for the dialog and its result is returned to the caller. It is static, so
    // it is cleared at the end to give later callers the real dialog.
    TComPort::SetSetupDialogHook([&](TComPort&) { return ++calls > 0; });
    EXPECT_TRUE(port.ShowSetupDialog());
    EXPECT_EQ(calls, 1);
    TComPort::SetSetupDialogHook(nullptr);
}

TEST(Serial, PacketsEndAtCrLfAndAreDeliveredWhole)
{
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    TComPort port;
    port.Port = pty.slave;
    port.BaudRate = br9600;
    port.StopBits = sbTwoStopBits;
    // Replaces the 9600 set above; 19200 is the rate checked on the line below.
    port.BaudRate = br19200;
    QList<bool> states;
    port.OnConnectionChange = [&](TComPort&, bool on) { states << on; };
    port.Open();
    ASSERT_TRUE(port.Connected());

    // The settings reached the line.
    termios tio{};
    // On Linux both ends of a pseudo-terminal share one set of line settings, so reading them from
    // master shows what the port applied to slave.
    ASSERT_EQ(tcgetattr(pty.master, &tio), 0);
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_FALSE(tio.c_cflag & PARENB);
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(cfgetispeed(&tio), speed_t(B19200));

    TComDataPacket packet;
    packet.SetComPort(&port);
    packet.StopString = "\r\n";
    QStringList got;
    packet.OnPacket = [&](TComDataPacket&, const QString& p) { got << p.trimmed(); };

    // The stop string is two bytes, so this carriage return ends nothing by itself. The packet is
    // complete when the line feed arrives at the head of the next write.
    pty.Send("  23793381286000782713695000063305975520000370000  \r");
    pty.Send("\n8569000000");  // a second code split over two writes
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0], QStringLiteral("23793381286000782713695000063305975520000370000"));
    pty.Send("1234\r\n");
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 2; }));
    // The 8569000000 left over from the earlier write stayed in the buffer, and 1234 was joined to
    // it: 85690000001234.
    EXPECT_EQ(got[1], QStringLiteral("85690000001234"));

    port.Close();
    EXPECT_FALSE(port.Connected());
    // One opening and one closing, each announced once.
    EXPECT_EQ(states, (QList<bool>{true, false}));
}

TEST(Serial, SettingTheDeviceRefusesIsAnOpenError)
{
    // A pseudo-terminal carries 8 data bits only: 7 is refused as a real port might
    // refuse a rate, and the port stays closed.
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    TComPort port;
    port.Port = pty.slave;
    port.DataBits = dbSeven;
    port.Parity.Bits = prEven;
    try {
        port.Open();
        FAIL() << "no exception";
    } catch (const EComPort& e) {
        EXPECT_TRUE(e.Message().contains("configuração não aceita")) << e.what();
    }
    EXPECT_FALSE(port.Connected());
    // The same object is used again after the failed Open, so a refusal must leave it able to open
    // once its settings are acceptable.
    port.DataBits = dbEight;
    port.Parity.Bits = prNone;
    EXPECT_NO_THROW(port.Open());
    EXPECT_TRUE(port.Connected());
}

TEST(Serial, WithoutPacketsDataWaitsForReadStr)
{
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    TComPort port;
    port.Port = pty.slave;
    int notified = 0;
    // The six bytes may arrive in more than one read, so the counts are added up rather than
    // checked per call.
    port.OnRxChar = [&](TComPort&, int count) { notified += count; };
    port.Open();
    pty.Send("ABCDEF");
    ASSERT_TRUE(PumpUntil([&] { return port.InputCount() == 6; }));
    EXPECT_EQ(notified, 6);
    QString s;
    // ReadStr takes up to the number asked for and returns how many it got; what is left, EF,
    // stays for the next read.
    EXPECT_EQ(port.ReadStr(s, 4), 4);
    EXPECT_EQ(s, QStringLiteral("ABCD"));
    EXPECT_EQ(port.ReadAll(), "EF");

    // Writing goes out on the line.
    EXPECT_EQ(port.WriteStr("OK\r\n"), 4);
    char buf[16] = {};
    // Reading from master would block while nothing has arrived, and PumpUntil could then not
    // reach its time limit. Non-blocking mode makes read return at once so that the loop can go
    // on. Reading one byte less than the buffer keeps a zero at the end for QByteArray(buf).
    ASSERT_TRUE(PumpUntil([&] {
        const int fl = fcntl(pty.master, F_GETFL);
        fcntl(pty.master, F_SETFL, fl | O_NONBLOCK);
        return read(pty.master, buf, sizeof buf - 1) > 0;
    }));
    EXPECT_EQ(QByteArray(buf), "OK\r\n");
}

TEST(Serial, BarcodeReaderAcceptsAnyLineEnd)
{
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    TComPort port;
    port.Port = pty.slave;
    port.Open();
    TBarcodeReader reader(port);
    QStringList codes;
    reader.OnCode = [&](const QString& c) { codes << c; };
    // A lone CR ends 111, a lone LF ends 222 and CR LF ends 333. The empty line and the line of
    // blanks give no code, and 44 is still waiting for its end, so exactly three codes are
    // expected.
    pty.Send(" 111 \r222\n\r\n333\r\n   \r\n44");
    ASSERT_TRUE(PumpUntil([&] { return codes.size() == 3; }));
    EXPECT_EQ(codes, (QStringList{"111", "222", "333"}));
}

TEST(Serial, LightsFollowTheConnection)
{
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    auto port = std::make_unique<TComPort>();
    port->Port = pty.slave;
    TComLed led1, led2;
    QStringList captions;
    auto caption = [&](TComLed&, bool on) { captions << (on ? "Leitor CodBar ativado" : "Leitor CodBar desativado"); };
    led1.OnChange = caption;
    led2.OnChange = caption;
    led1.SetComPort(port.get());
    led2.SetComPort(port.get());
    EXPECT_FALSE(led1.State());
    port->Open();
    EXPECT_TRUE(led1.State());
    EXPECT_TRUE(led2.State());
    port->Close();
    EXPECT_FALSE(led2.State());
    // Two lights, each switched on once and off once. Attaching them to the closed port did not
    // call OnChange.
    EXPECT_EQ(captions.size(), 4);
    EXPECT_EQ(captions.first(), QStringLiteral("Leitor CodBar ativado"));
    EXPECT_EQ(captions.last(), QStringLiteral("Leitor CodBar desativado"));

    // A light and a packet outlive their port safely.
    port->Open();
    TComDataPacket packet;
    packet.SetComPort(port.get());
    port.reset();
    // Destroying the port clears the pointers held by its light and its packet, so neither is left
    // pointing at a deleted object.
    EXPECT_EQ(led1.ComPort(), nullptr);
    EXPECT_FALSE(led1.State());
    EXPECT_EQ(packet.ComPort(), nullptr);
}

TEST(Serial, PacketFramingRules)
{
    TComDataPacket p;
    QStringList got;
    p.OnPacket = [&](TComDataPacket&, const QString& s) { got << s; };
    p.StartString = "#";
    p.StopString = "*";
    // lixo comes before the start mark and is dropped, while 12 is held. The next call completes
    // 123 and also contains all of 45, so one call can deliver several packets.
    p.HandleData("lixo#12");
    p.HandleData("3*#45*");
    EXPECT_EQ(got, (QStringList{"123", "45"}));
    got.clear();
    // The marks are now kept in the packet, but what precedes the start mark is still dropped:
    // x#6* gives #6*.
    p.IncludeStrings = true;
    p.HandleData("x#6*");
    EXPECT_EQ(got, QStringList{"#6*"});
    TComDataPacket fixed;
    // With a size and no marks, data is cut every 3 bytes: abc and def are delivered, and g waits
    // for two more.
    fixed.Size = 3;
    fixed.OnPacket = [&](TComDataPacket&, const QString& s) { got << s; };
    got.clear();
    fixed.HandleData("abcdefg");
    EXPECT_EQ(got, (QStringList{"abc", "def"}));
}

TEST(SerialFake, BytesFedReachTheReaderAndWritesAreKept)
{
    // Created before Open, so that the port gets a fake device instead of a real one.
    ScopedFakeSerialPorts fakes;
    TComPort port;
    port.Port = "COM2";
    TBarcodeReader reader(port);
    QStringList codes;
    reader.OnCode = [&](const QString& c) { codes << c; };
    port.Open();
    ASSERT_EQ(fakes.Count(), 1);
    TFakeSerialPort& dev = fakes.Last();
    EXPECT_EQ(dev.Settings().Device, "/dev/ttyS1");
    dev.Feed("  2379338128600078271369500006330597552000037000");
    EXPECT_TRUE(codes.isEmpty());  // no line end yet
    // Supplies the last digit and the line end of the first code, and leaves 8569 as the start of
    // the second, which the next feed completes.
    dev.Feed("0 \r\n8569");
    dev.Feed("000000\r");
    EXPECT_EQ(codes, QStringList({"23793381286000782713695000063305975520000370000", "8569000000"}));
    EXPECT_EQ(port.WriteStr("AT\r"), 3);
    EXPECT_EQ(dev.Written(), QByteArray("AT\r"));
    port.Close();
    // Bytes fed after Close reach no reader, so the number of codes stays at 2.
    dev.Feed("perdido\r");
    EXPECT_EQ(codes.size(), 2);
    EXPECT_THROW(port.WriteStr("x"), EComPort);
}

TEST(SerialFake, WithoutListenersDataWaitsAndOpenFailuresNameThePort)
{
    ScopedFakeSerialPorts fakes;
    TComPort port;
    port.Port = "COM3";
    int rx = 0;
    port.OnRxChar = [&](TComPort&, int n) { rx += n; };
    port.Open();
    fakes.Last().Feed("ABCDEF");
    // The fake delivers inside Feed, so the count can be checked without running the event loop.
    EXPECT_EQ(rx, 6);
    QString part;
    EXPECT_EQ(port.ReadStr(part, 4), 4);
    EXPECT_EQ(part, "ABCD");
    EXPECT_EQ(port.ReadAll(), QByteArray("EF"));
    port.Close();

    fakes.FailOpenWith = "Permission denied";
    TComPort other;
    other.Port = "COM4";
    try {
        other.Open();
        FAIL() << "no error";
    } catch (const EComPort& e) {
        // The message gives the name as it was set, the device it maps to and the system's reason.
        EXPECT_EQ(e.Message(), "Não foi possível abrir a porta serial COM4 (/dev/ttyS3): Permission denied");
    }
    EXPECT_FALSE(other.Connected());
}

TEST(SerialFake, LinesAreOffUnlessTheSettingsAskForThem)
{
    ScopedFakeSerialPorts fakes;
    // The first four fields are port settings, the other three what the device should receive.
    // Enabling DTR or RTS turns that line on. An RTS handshake with CTS flow asks for hardware
    // flow control and leaves RTS itself off, and XonXoffIn asks for software flow control.
    struct Case {
        TDTRFlowControl dtr;
        TRTSFlowControl rts;
        bool ctsFlow, xon;
        bool wantDtr, wantRts;
        TFlowControl wantFlow;
    } cases[] = {
        {dtrDisable, rtsDisable, false, false, false, false, fcNone},
        {dtrEnable, rtsEnable, false, false, true, true, fcNone},
        {dtrDisable, rtsHandshake, true, false, false, false, fcHardware},  // the payables reader
        {dtrDisable, rtsDisable, false, true, false, false, fcSoftware},
    };
    for (const Case& c : cases) {
        // A new port for each case, so no setting carries over from the previous one, and Last()
        // is the device just opened.
        TComPort port;
        port.Port = "COM2";
        port.BaudRate = br2400;
        port.DataBits = dbSeven;
        port.FlowControl.ControlDTR = c.dtr;
        port.FlowControl.ControlRTS = c.rts;
        port.FlowControl.OutCTSFlow = c.ctsFlow;
        port.FlowControl.XonXoffIn = c.xon;
        port.Open();
        const TSerialSettings& st = fakes.Last().Settings();
        EXPECT_EQ(st.DTR, c.wantDtr);
        EXPECT_EQ(st.RTS, c.wantRts);
        EXPECT_EQ(st.Flow, c.wantFlow);
        EXPECT_EQ(st.BaudRate, 2400);
        EXPECT_EQ(st.DataBits, dbSeven);
    }
    TComPort fresh;
    EXPECT_EQ(fresh.FlowControl.ControlDTR, dtrDisable);
    EXPECT_EQ(fresh.FlowControl.ControlRTS, rtsDisable);
}

// A device that never sends the expected end cannot make what is held grow past the
// limit: the oldest is dropped, the newest kept, and framing goes on after it.
TEST(SerialFake, WhatIsHeldIsCappedAndTheNewestKept)
{
    ScopedFakeSerialPorts fakes;
    // Longer than the limit by 5000 bytes, so a single feed already forces data to be dropped.
    const QByteArray lixo(kSerialBufferLimit + 5000, 'x');
    {
        TComPort port;
        port.Open();
        fakes.Last().Feed(lixo);
        fakes.Last().Feed("FIM");
        EXPECT_EQ(port.InputCount(), kSerialBufferLimit);
        // The last bytes fed are still at the end, so the excess was taken from the front.
        EXPECT_TRUE(port.ReadAll().endsWith("xFIM"));
    }
    {
        TComPort port;
        TComDataPacket pacote;
        pacote.StartString = "<";
        pacote.StopString = ">";
        QStringList pacotes;
        pacote.OnPacket = [&](TComDataPacket&, const QString& p) { pacotes << p; };
        pacote.SetComPort(&port);
        port.Open();
        // The start mark is the oldest byte held, so it is the first to go when the limit is
        // passed.
        fakes.Last().Feed("<" + lixo);
        EXPECT_LE(pacote.BufferedSize(), kSerialBufferLimit);
        fakes.Last().Feed("><ok>");
        // The packet whose start was dropped is lost; the next one comes whole.
        EXPECT_EQ(pacotes, QStringList{QStringLiteral("ok")});
    }
    {
        TComPort port;
        TBarcodeReader leitor(port);
        QStringList codigos;
        leitor.OnCode = [&](const QString& c) { codigos << c; };
        port.Open();
        for (int i = 0; i < 4; ++i) fakes.Last().Feed(lixo);
        // Four oversized feeds without a line end still leave exactly the limit, so the amount
        // held does not depend on how much was sent.
        EXPECT_EQ(leitor.BufferedSize(), kSerialBufferLimit);
        fakes.Last().Feed("\r7891234567895\r\n");
        ASSERT_EQ(codigos.size(), 2);
        // The carriage return closes what was still held, so the capped run comes out as one code
        // as long as the limit, and the real bar code follows it whole.
        EXPECT_EQ(codigos[0].size(), kSerialBufferLimit);
        EXPECT_EQ(codigos[1], QStringLiteral("7891234567895"));
        EXPECT_EQ(leitor.BufferedSize(), 0);
    }
}
