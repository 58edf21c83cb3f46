#pragma once
// Serial ports in the shape the screens use (TComPort and TComDataPacket) over
// QtSerialPort. Received data arrives through the event loop of the screen's thread.
// Port names: "COMn" maps to "/dev/ttyS<n-1>" unless SetPortMapping says otherwise;
// "/dev/..." and bare device names ("ttyUSB0") are used as they are.
#include "platform/core/Exceptions.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>
#include <memory>

#include <vector>

class EComPort : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EComPort"; }
};

enum TBaudRate { brCustom, br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400,
                 br56000, br57600, br115200 };
enum TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum TFlowControl { fcHardware, fcSoftware, fcNone, fcCustom };

struct TComParity {
    TParityBits Bits = prNone;
};
enum TDTRFlowControl { dtrDisable, dtrEnable, dtrHandshake };
enum TRTSFlowControl { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };

// The lines are off unless told: readers that take power or a handshake from DTR or
// RTS get them only when the station's settings ask for it.
struct TComFlowControl {
    TFlowControl FlowControl = fcNone;
    TDTRFlowControl ControlDTR = dtrDisable;
    TRTSFlowControl ControlRTS = rtsDisable;
    bool OutCTSFlow = false;   // with RTS handshake: hardware flow control
    bool OutDSRFlow = false;
    bool XonXoffIn = false;    // either: software flow control
    bool XonXoffOut = false;
};

// What a device is opened with (resolved from TComPort's settings).
struct TSerialSettings {
    QString Device;
    int BaudRate = 9600;
    TDataBits DataBits = dbEight;
    TStopBits StopBits = sbOneStopBit;
    TParityBits Parity = prNone;
    TFlowControl Flow = fcNone;  // fcNone, fcHardware or fcSoftware
    bool DTR = false;            // line state after opening
    bool RTS = false;            // ignored under hardware flow control
};

// The device under TComPort: the machine's serial ports, or a fake one in tests.
class ISerialPort {
public:
    virtual ~ISerialPort() = default;
    // Opens and configures the device; false with the reason in `error` when it cannot.
    virtual bool Open(const TSerialSettings& settings, QString& error) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual qint64 Write(const QByteArray& data) = 0;
    virtual QByteArray ReadAll() = 0;
    // Set by the port: called when received data waits for ReadAll.
    std::function<void()> OnDataReady;
};
using TSerialPortFactory = std::function<std::unique_ptr<ISerialPort>()>;

// A port that tests drive: Feed delivers bytes as if the device received them,
// Written() holds what was sent, Settings() what it was opened with.
class TFakeSerialPort : public ISerialPort {
public:
    bool Open(const TSerialSettings& settings, QString& error) override;
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    qint64 Write(const QByteArray& data) override;
    QByteArray ReadAll() override;
    void Feed(const QByteArray& bytes);
    const QByteArray& Written() const { return written_; }
    const TSerialSettings& Settings() const { return settings_; }
    QString FailOpenWith;  // not empty: Open fails with this reason
    int Opens = 0;

private:
    bool open_ = false;
    TSerialSettings settings_;
    QByteArray pending_;
    QByteArray written_;
};

// Makes every TComPort opened meanwhile use a fake port; Port(i) is the i-th made.
// The fakes live as long as this guard, so tests can look at a port that was closed.
class ScopedFakeSerialPorts {
public:
    ScopedFakeSerialPorts();
    ~ScopedFakeSerialPorts();
    ScopedFakeSerialPorts(const ScopedFakeSerialPorts&) = delete;
    ScopedFakeSerialPorts& operator=(const ScopedFakeSerialPorts&) = delete;
    int Count() const { return int(ports_.size()); }
    TFakeSerialPort& Port(int i) { return *ports_.at(size_t(i)); }
    TFakeSerialPort& Last() { return *ports_.back(); }
    QString FailOpenWith;  // given to every port made

private:
    std::vector<std::shared_ptr<TFakeSerialPort>> ports_;
    TSerialPortFactory previous_;
};

int BaudRateValue(TBaudRate rate);  // bits per second; 0 for brCustom

// What a port, a packet framer or a bar-code reader holds of data not taken yet: a device
// that never sends the expected end cannot make it grow further; the oldest is dropped.
inline constexpr qsizetype kSerialBufferLimit = 64 * 1024;

class TComPort {
public:
    TComPort();
    ~TComPort();
    TComPort(const TComPort&) = delete;
    TComPort& operator=(const TComPort&) = delete;

    QString Port = QStringLiteral("COM1");
    TBaudRate BaudRate = br9600;
    int CustomBaudRate = 0;  // with brCustom
    TDataBits DataBits = dbEight;
    TStopBits StopBits = sbOneStopBit;
    TComParity Parity;
    TComFlowControl FlowControl;

    bool Connected() const;
    // Applies the settings and opens the port; EComPort names the port and the reason.
    void Open();
    void Close();
    void SetConnected(bool on) { on ? Open() : Close(); }

    // Data received and not taken by an attached packet.
    int InputCount() const { return int(rx_.size()); }
    int ReadStr(QString& text, int count);
    QByteArray ReadAll();
    int WriteStr(const QString& text);

    // Fires after data arrived, with the number of bytes.
    std::function<void(TComPort& sender, int count)> OnRxChar;
    // Fires after Open and Close succeed (the indicator lights follow it).
    std::function<void(TComPort& sender, bool connected)> OnConnectionChange;

    // The port settings dialog (TComPortSetupDialog, modal). A hook set here takes its
    // place (tests, another look); without a widget application it returns false.
    static void SetSetupDialogHook(std::function<bool(TComPort&)> hook);
    bool ShowSetupDialog();

    static void SetPortMapping(const QString& name, const QString& device);  // empty device removes
    static QString DevicePath(const QString& port);
    // Where ports come from (null: the machine's serial ports). Returns the previous one.
    static TSerialPortFactory SetPortFactory(TSerialPortFactory factory);
    // The settings Open applies (EComPort for an invalid speed).
    TSerialSettings ResolvedSettings() const;

    // Packets attached to the port receive its data instead of the input buffer.
    void AddListener(void* owner, std::function<void(const QByteArray&)> listener,
                     std::function<void()> onPortGone = nullptr);
    void RemoveListener(void* owner);
    // Indicator lights follow the connection state through these.
    void AddConnectionListener(void* owner, std::function<void(bool connected)> listener,
                               std::function<void()> onPortGone = nullptr);
    void RemoveConnectionListener(void* owner);

private:
    void OnReadyRead();
    std::unique_ptr<ISerialPort> serial_;
    QByteArray rx_;
    struct Listener { void* owner; std::function<void(const QByteArray&)> fn; std::function<void()> gone; };
    std::vector<Listener> listeners_;
    struct ConnListener { void* owner; std::function<void(bool)> fn; std::function<void()> gone; };
    std::vector<ConnListener> connListeners_;
    void NotifyConnection(bool on);
};

// Frames the data of a port into packets: text after StartString (when set) up to
// StopString, without either. With neither, Size bytes make a packet.
class TComDataPacket {
public:
    TComDataPacket() = default;
    ~TComDataPacket() { SetComPort(nullptr); }
    TComDataPacket(const TComDataPacket&) = delete;
    TComDataPacket& operator=(const TComDataPacket&) = delete;

    void SetComPort(TComPort* port);
    TComPort* ComPort() const { return port_; }
    QString StartString;
    QString StopString;
    int Size = 0;
    bool CaseInsensitive = false;
    bool IncludeStrings = false;
    std::function<void(TComDataPacket& sender, const QString& packet)> OnPacket;

    void ResetBuffer() { buffer_.clear(); }
    qsizetype BufferedSize() const { return buffer_.size(); }
    // The framing itself; the port calls it with each chunk received.
    void HandleData(const QString& data);

private:
    TComPort* port_ = nullptr;
    QString buffer_;
};

enum TComLedSignal { lsConn };

// The connection light of a port, without its drawing: State() follows the port's
// connection and OnChange fires on each change (the screen paints the light and
// sets the label beside it).
class TComLed {
public:
    TComLed() = default;
    ~TComLed() { SetComPort(nullptr); }
    TComLed(const TComLed&) = delete;
    TComLed& operator=(const TComLed&) = delete;
    void SetComPort(TComPort* port);
    TComPort* ComPort() const { return port_; }
    TComLedSignal LedSignal = lsConn;
    bool State() const { return state_; }
    std::function<void(TComLed& sender, bool state)> OnChange;

private:
    void Set(bool on);
    TComPort* port_ = nullptr;
    bool state_ = false;
};

// A bar-code reader on a serial port: each line the reader sends (ended by CR, LF or
// CR LF), trimmed and not empty, is one code.
class TBarcodeReader {
public:
    explicit TBarcodeReader(TComPort& port);
    ~TBarcodeReader();
    std::function<void(const QString& code)> OnCode;
    void HandleData(const QString& data);
    qsizetype BufferedSize() const { return buffer_.size(); }

private:
    TComPort* port_;
    QString buffer_;
};
