/*
 * Carries bytes between a serial device and the objects attached to a port. TComPort turns its
 * fields into one settings record, gets a device from the process-wide factory and opens it;
 * received data then goes to the attached listeners, or into the port's own buffer when there are
 * none. The packet framer and the bar-code reader are such listeners and cut the stream into
 * pieces, while lights follow the connection through a second list. Port and attached objects may
 * be destroyed in either order: the port tells them it is gone, and they detach themselves when
 * they go first.
 */
#include "platform/os/Serial.h"
#include "platform/os/ComPortSetupDialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtSerialPort/QSerialPort>

namespace {
// Keys are trimmed, upper-case port names. The map is built on first use, so it does not depend on
// the order in which static objects are initialized.
QMap<QString, QString>& Mappings()
{
    static QMap<QString, QString> m;
    return m;
}
std::function<bool(TComPort&)>& SetupHook()
{
    static std::function<bool(TComPort&)> hook;
    return hook;
}
TSerialPortFactory& SerialFactory()
{
    static TSerialPortFactory factory;
    return factory;
}

// The machine's serial ports through QtSerialPort.
class TQtSerialDevice : public ISerialPort {
public:
    bool Open(const TSerialSettings& st, QString& error) override
    {
        port_.setPortName(st.Device);
        // The signal is connected on each Open, so a device object is meant to be opened once;
        // TComPort::Open makes a new one every time. OnDataReady is looked up when the signal
        // fires, not here.
        QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] {
            if (OnDataReady) OnDataReady();
        });
        if (!port_.open(QIODevice::ReadWrite)) {
            error = port_.errorString();
            return false;
        }
        bool ok = port_.setBaudRate(st.BaudRate);
        // From here on "&& ok" stands after the call, so each setter runs even when an earlier one
        // was refused.
        ok = port_.setDataBits(st.DataBits == dbFive ? QSerialPort::Data5 : st.DataBits == dbSix ? QSerialPort::Data6
                               : st.DataBits == dbSeven ? QSerialPort::Data7 : QSerialPort::Data8) && ok;
        ok = port_.setStopBits(st.StopBits == sbOneStopBit ? QSerialPort::OneStop
                               : st.StopBits == sbOne5StopBits ? QSerialPort::OneAndHalfStop : QSerialPort::TwoStop) && ok;
        QSerialPort::Parity parity = QSerialPort::NoParity;
        switch (st.Parity) {
        case prNone: parity = QSerialPort::NoParity; break;
        case prOdd: parity = QSerialPort::OddParity; break;
        case prEven: parity = QSerialPort::EvenParity; break;
        case prMark: parity = QSerialPort::MarkParity; break;
        case prSpace: parity = QSerialPort::SpaceParity; break;
        }
        ok = port_.setParity(parity) && ok;
        const QSerialPort::FlowControl flow = st.Flow == fcHardware   ? QSerialPort::HardwareControl
                                              : st.Flow == fcSoftware ? QSerialPort::SoftwareControl
                                                                      : QSerialPort::NoFlowControl;
        ok = port_.setFlowControl(flow) && ok;
        if (ok) {
            // Line states: a pseudo-terminal has no modem lines, so refusals here are not errors.
            port_.setDataTerminalReady(st.DTR);
            if (flow != QSerialPort::HardwareControl) port_.setRequestToSend(st.RTS);
            // Drops the error a refused line state may have left, so that it is not taken for a
            // failure of the open port.
            port_.clearError();
        }
        if (!ok) {
            // The error text is read before close(), which resets it.
            error = QStringLiteral("configuração não aceita (%1)").arg(port_.errorString());
            port_.close();
            return false;
        }
        return true;
    }
    void Close() override { port_.close(); }
    bool IsOpen() const override { return port_.isOpen(); }
    qint64 Write(const QByteArray& data) override
    {
        // The result counts the bytes QSerialPort accepted into its buffer, or is -1 on error;
        // flush() then pushes out what the system takes without blocking.
        const qint64 n = port_.write(data);
        port_.flush();
        return n;
    }
    QByteArray ReadAll() override { return port_.readAll(); }

private:
    QSerialPort port_;
};
}  // namespace

// Applies to ports opened from now on; an open port keeps the device it has. An empty factory
// selects the QtSerialPort device.
TSerialPortFactory TComPort::SetPortFactory(TSerialPortFactory factory)
{
    TSerialPortFactory previous = std::move(SerialFactory());
    SerialFactory() = std::move(factory);
    return previous;
}

// Opens counts failed attempts too. A failure leaves the earlier settings and the open state
// untouched.
bool TFakeSerialPort::Open(const TSerialSettings& settings, QString& error)
{
    ++Opens;
    if (!FailOpenWith.isEmpty()) {
        error = FailOpenWith;
        return false;
    }
    settings_ = settings;
    open_ = true;
    return true;
}

qint64 TFakeSerialPort::Write(const QByteArray& data)
{
    if (!open_) return -1;
    written_ += data;
    return data.size();
}

QByteArray TFakeSerialPort::ReadAll()
{
    QByteArray d = pending_;
    pending_.clear();
    return d;
}

// The callback runs inside this call, so a test can check the listeners' results as soon as Feed
// returns.
void TFakeSerialPort::Feed(const QByteArray& bytes)
{
    if (!open_) return;  // a closed port hears nothing
    pending_ += bytes;
    if (OnDataReady) OnDataReady();
}

namespace {
// What TComPort holds while a fake is open: the fake itself stays with the guard.
class TFakeSerialLink : public ISerialPort {
public:
    explicit TFakeSerialLink(std::shared_ptr<TFakeSerialPort> fake) : fake_(std::move(fake)) {}
    ~TFakeSerialLink() override
    {
        // The callback captured this link, and the fake outlives it in the guard's list, so it
        // must be cleared here.
        fake_->OnDataReady = nullptr;
        fake_->Close();
    }
    bool Open(const TSerialSettings& settings, QString& error) override
    {
        fake_->OnDataReady = [this] {
            if (OnDataReady) OnDataReady();
        };
        return fake_->Open(settings, error);
    }
    void Close() override { fake_->Close(); }
    bool IsOpen() const override { return fake_->IsOpen(); }
    qint64 Write(const QByteArray& data) override { return fake_->Write(data); }
    QByteArray ReadAll() override { return fake_->ReadAll(); }

private:
    std::shared_ptr<TFakeSerialPort> fake_;
};
}  // namespace

ScopedFakeSerialPorts::ScopedFakeSerialPorts()
{
    // The factory captures the guard, so the guard must stay alive while it is installed.
    // FailOpenWith is copied as each port is made: changing it affects later opens only.
    previous_ = TComPort::SetPortFactory([this]() -> std::unique_ptr<ISerialPort> {
        auto fake = std::make_shared<TFakeSerialPort>();
        fake->FailOpenWith = FailOpenWith;
        ports_.push_back(fake);
        return std::make_unique<TFakeSerialLink>(fake);
    });
}

ScopedFakeSerialPorts::~ScopedFakeSerialPorts() { TComPort::SetPortFactory(std::move(previous_)); }

int BaudRateValue(TBaudRate rate)
{
    switch (rate) {
    case br110: return 110;
    case br300: return 300;
    case br600: return 600;
    case br1200: return 1200;
    case br2400: return 2400;
    case br4800: return 4800;
    case br9600: return 9600;
    case br14400: return 14400;
    case br19200: return 19200;
    case br38400: return 38400;
    case br56000: return 56000;
    case br57600: return 57600;
    case br115200: return 115200;
    case brCustom: return 0;
    }
    return 0;
}

TComPort::TComPort() = default;

// No connection event fires here, even if the port was open; lights go off through their gone
// callback instead.
TComPort::~TComPort()
{
    if (serial_ && serial_->IsOpen()) serial_->Close();
    // Packets and lights attached to this port forget it.
    const auto data = listeners_;
    // Both lists are copied and emptied before any callback runs, so a callback that detaches its
    // owner cannot disturb the loops below.
    const auto conn = connListeners_;
    listeners_.clear();
    connListeners_.clear();
    for (const auto& l : data)
        if (l.gone) l.gone();
    for (const auto& l : conn)
        if (l.gone) l.gone();
}

void TComPort::SetPortMapping(const QString& name, const QString& device)
{
    if (device.isEmpty())
        Mappings().remove(name.trimmed().toUpper());
    else
        Mappings()[name.trimmed().toUpper()] = device;
}

// An explicit mapping wins over every other rule, even for a name that is already a path.
QString TComPort::DevicePath(const QString& port)
{
    const QString p = port.trimmed();
    const QString mapped = Mappings().value(p.toUpper());
    if (!mapped.isEmpty()) return mapped;
    if (p.startsWith(QLatin1Char('/'))) return p;
    if (p.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int n = p.mid(3).toInt(&ok);
        // "COM3" gives /dev/ttyS2. "COM0" or "COMX" fails the test and falls through to the
        // bare-name rule, giving /dev/COM0 or /dev/COMX.
        if (ok && n >= 1) return QStringLiteral("/dev/ttyS%1").arg(n - 1);
    }
    return QStringLiteral("/dev/") + p;
}

bool TComPort::Connected() const { return serial_ && serial_->IsOpen(); }

TSerialSettings TComPort::ResolvedSettings() const
{
    TSerialSettings st;
    st.Device = DevicePath(Port);
    // brCustom with CustomBaudRate left at 0 yields 0, which Open refuses.
    st.BaudRate = BaudRate == brCustom ? CustomBaudRate : BaudRateValue(BaudRate);
    st.DataBits = DataBits;
    st.StopBits = StopBits;
    st.Parity = Parity.Bits;
    const TComFlowControl& f = FlowControl;
    // The single flags count as much as the main choice, and hardware wins over software: fcNone
    // with OutCTSFlow gives hardware control, and fcSoftware with rtsHandshake does too. fcCustom
    // without any of these flags ends as no flow control.
    if (f.FlowControl == fcHardware || f.ControlRTS == rtsHandshake || f.OutCTSFlow)
        st.Flow = fcHardware;
    else if (f.FlowControl == fcSoftware || f.XonXoffIn || f.XonXoffOut)
        st.Flow = fcSoftware;
    else
        st.Flow = fcNone;
    // Only the plain enable values raise a line; dtrHandshake and rtsToggle leave it off.
    st.DTR = f.ControlDTR == dtrEnable;
    st.RTS = f.ControlRTS == rtsEnable;
    return st;
}

void TComPort::Open()
{
    if (Connected()) return;
    const TSerialSettings st = ResolvedSettings();
    // Always throws, so the code after a call to it runs only when that check passed.
    auto fail = [&](const QString& why) {
        throw EComPort(QStringLiteral("Não foi possível abrir a porta serial %1 (%2): %3").arg(Port, st.Device, why));
    };
    if (Port.trimmed().isEmpty()) fail(QStringLiteral("porta não informada"));
    if (st.BaudRate <= 0) fail(QStringLiteral("velocidade inválida"));
    std::unique_ptr<ISerialPort> device = SerialFactory() ? SerialFactory()() : std::make_unique<TQtSerialDevice>();
    // OnReadyRead reads through serial_, which is set only after the device has opened, so a
    // device must not report data from within its own Open.
    device->OnDataReady = [this] { OnReadyRead(); };
    QString why;
    if (!device->Open(st, why)) fail(why);
    // The device is taken over only once open, so a failed attempt changes nothing in the port and
    // fires no event.
    serial_ = std::move(device);
    // Close keeps unread data, so it can still be read after closing; the next Open discards it
    // here.
    rx_.clear();
    NotifyConnection(true);
}

void TComPort::Close()
{
    if (!serial_) return;
    const bool was = serial_->IsOpen();
    serial_->Close();
    // Released before the notification, so handlers already see Connected() as false.
    serial_.reset();
    if (was) NotifyConnection(false);
}

void TComPort::NotifyConnection(bool on)
{
    if (OnConnectionChange) OnConnectionChange(*this, on);
    // The copy lets a listener attach or detach during the round, which goes on with the list as
    // it stood at its start.
    const auto copy = connListeners_;
    for (const auto& l : copy) l.fn(on);
}

void TComPort::AddConnectionListener(void* owner, std::function<void(bool)> listener, std::function<void()> onPortGone)
{
    // One entry per owner: attaching again replaces the old entry and moves it to the end.
    RemoveConnectionListener(owner);
    connListeners_.push_back({owner, std::move(listener), std::move(onPortGone)});
}

void TComPort::RemoveConnectionListener(void* owner)
{
    connListeners_.erase(std::remove_if(connListeners_.begin(), connListeners_.end(),
                                        [owner](const ConnListener& l) { return l.owner == owner; }),
                         connListeners_.end());
}

void TComLed::SetComPort(TComPort* port)
{
    if (port_) port_->RemoveConnectionListener(this);
    port_ = port;
    if (port_)
        port_->AddConnectionListener(this, [this](bool on) { Set(on); }, [this] {
            port_ = nullptr;
            Set(false);
        });
    // Listeners hear only later changes, so the present state is taken over here. Detaching a lit
    // light turns it off and fires OnChange, also from its destructor.
    Set(port_ && port_->Connected());
}

void TComLed::Set(bool on)
{
    if (on == state_) return;
    state_ = on;
    if (OnChange) OnChange(*this, on);
}

void TComPort::OnReadyRead()
{
    const QByteArray data = serial_->ReadAll();
    if (data.isEmpty()) return;
    if (listeners_.empty()) {
        rx_ += data;
        // With 65500 bytes held and 100 arriving, the oldest 64 are dropped to get back to 65536.
        if (rx_.size() > kSerialBufferLimit) rx_.remove(0, rx_.size() - kSerialBufferLimit);
    }
    if (OnRxChar) OnRxChar(*this, int(data.size()));
    // Copied after OnRxChar, so a listener added or removed in that handler already counts for
    // this chunk.
    const auto copy = listeners_;
    for (const auto& l : copy) l.fn(data);
}

// Never waits: when fewer than count bytes are held it gives those and returns their number.
// Latin-1 maps each byte to one character, so both counts agree.
int TComPort::ReadStr(QString& text, int count)
{
    const QByteArray part = rx_.left(count);
    rx_.remove(0, part.size());
    text = QString::fromLatin1(part);
    return int(part.size());
}

QByteArray TComPort::ReadAll()
{
    QByteArray d = rx_;
    rx_.clear();
    return d;
}

// Characters outside Latin-1 are lost in the conversion. Returns the bytes the device accepted, -1
// if it failed; a closed port raises instead.
int TComPort::WriteStr(const QString& text)
{
    if (!Connected()) throw EComPort(QStringLiteral("A porta serial %1 não está aberta.").arg(Port));
    const qint64 n = serial_->Write(text.toLatin1());
    return int(n);
}

void TComPort::SetSetupDialogHook(std::function<bool(TComPort&)> hook) { SetupHook() = std::move(hook); }

bool TComPort::ShowSetupDialog()
{
    if (SetupHook()) return SetupHook()(*this);
    // Widgets need a QApplication; a console or plain QGuiApplication program gets false.
    if (!QCoreApplication::instance() || !QCoreApplication::instance()->inherits("QApplication")) return false;
    return ShowComPortSetupDialog(*this);
}

void TComPort::AddListener(void* owner, std::function<void(const QByteArray&)> listener, std::function<void()> onPortGone)
{
    RemoveListener(owner);
    listeners_.push_back({owner, std::move(listener), std::move(onPortGone)});
}

void TComPort::RemoveListener(void* owner)
{
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [owner](const Listener& l) { return l.owner == owner; }),
                     listeners_.end());
}

void TComDataPacket::SetComPort(TComPort* port)
{
    // Text already held stays in buffer_ when the port changes; ResetBuffer drops it.
    if (port_) port_->RemoveListener(this);
    port_ = port;
    if (port_)
        port_->AddListener(this, [this](const QByteArray& d) { HandleData(QString::fromLatin1(d)); },
                           [this] { port_ = nullptr; });
}

void TComDataPacket::HandleData(const QString& data)
{
    buffer_ += data;
    if (buffer_.size() > kSerialBufferLimit) buffer_.remove(0, buffer_.size() - kSerialBufferLimit);
    const Qt::CaseSensitivity cs = CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Each pass removes one packet, and the loop ends when the rest is incomplete. With "<" and
    // ">" as strings, "ab<12><3" loses "ab", delivers "12" and keeps "<3" for the next chunk.
    for (;;) {
        int begin = 0;
        if (!StartString.isEmpty()) {
            // With "STX" as start and "12ST" held there is no match; the last two characters "ST"
            // stay, so a start string split over two chunks is still found.
            const int s = buffer_.indexOf(StartString, 0, cs);
            if (s < 0) {
                // Keep only what could still become the start string.
                buffer_ = buffer_.right(StartString.size() - 1);
                return;
            }
            // Only the noise before the start string goes. The string itself stays until its
            // packet is complete, so the next chunk finds it again at position 0.
            buffer_.remove(0, s);
            begin = int(StartString.size());
        }
        QString packet;
        // A stop string takes precedence over Size. Two stop strings in a row deliver an empty
        // packet.
        if (!StopString.isEmpty()) {
            const int e = buffer_.indexOf(StopString, begin, cs);
            if (e < 0) return;
            packet = IncludeStrings ? buffer_.left(e + StopString.size()) : buffer_.mid(begin, e - begin);
            buffer_.remove(0, e + StopString.size());
        } else if (Size > 0) {
            // Size does not count the start string: with "A" and Size 3, "A12" waits and "A123"
            // delivers "123".
            if (buffer_.size() - begin < Size) return;
            packet = IncludeStrings ? buffer_.left(begin + Size) : buffer_.mid(begin, Size);
            buffer_.remove(0, begin + Size);
        } else if (!StartString.isEmpty()) {
            // Start string alone: a packet ends where the next one starts.
            const int next = buffer_.indexOf(StartString, begin, cs);
            if (next < 0) return;
            packet = IncludeStrings ? buffer_.left(next) : buffer_.mid(begin, next - begin);
            // The next start string stays as the head of the following packet: with "#", "#10#20"
            // delivers "10" and "#20" waits for another "#".
            buffer_.remove(0, next);
        } else {
            packet = buffer_;
            buffer_.clear();
            // The only way out of the loop without framing: the pass after a delivery finds the
            // buffer empty.
            if (packet.isEmpty()) return;
        }
        // The packet has already left the buffer, so the handler may reset it or change the
        // framing strings for the next pass. It must not destroy this object, as the loop goes on.
        if (OnPacket) OnPacket(*this, packet);
    }
}

TBarcodeReader::TBarcodeReader(TComPort& port) : port_(&port)
{
    port_->AddListener(this, [this](const QByteArray& d) { HandleData(QString::fromLatin1(d)); },
                       [this] { port_ = nullptr; });
}

TBarcodeReader::~TBarcodeReader()
{
    if (port_) port_->RemoveListener(this);
}

void TBarcodeReader::HandleData(const QString& data)
{
    // What was held had no line end: only the new part is searched.
    qsizetype from = buffer_.size();
    buffer_ += data;
    for (;;) {
        qsizetype end = -1;
        for (qsizetype i = from; i < buffer_.size(); ++i) {
            if (buffer_[i] == QLatin1Char('\r') || buffer_[i] == QLatin1Char('\n')) {
                end = i;
                break;
            }
        }
        if (end < 0) {
            if (buffer_.size() > kSerialBufferLimit) buffer_.remove(0, buffer_.size() - kSerialBufferLimit);
            return;
        }
        // "789\r\n" gives "789" at the CR; the LF then ends an empty line, which is skipped even
        // if it arrives in a later chunk.
        const QString line = buffer_.left(end).trimmed();
        buffer_.remove(0, end + 1);
        // The remainder has moved to the front and was not searched yet.
        from = 0;
        if (!line.isEmpty() && OnCode) OnCode(line);
    }
}
