#pragma once
// The port settings dialog of TComPort (port, bit rate, data bits, stop bits, parity,
// flow control). TComPort::ShowSetupDialog shows it modally unless a hook was set.
#include "platform/os/Serial.h"
#include <QtWidgets/QDialog>

class QComboBox;

class TComPortSetupDialog : public QDialog {
public:
    explicit TComPortSetupDialog(QWidget* parent = nullptr);
    void LoadFrom(const TComPort& port);
    void ApplyTo(TComPort& port) const;

    QComboBox* PortBox = nullptr;
    QComboBox* BaudBox = nullptr;
    QComboBox* DataBitsBox = nullptr;
    QComboBox* StopBitsBox = nullptr;
    QComboBox* ParityBox = nullptr;
    QComboBox* FlowBox = nullptr;
};

// Shows the dialog for the port; true when the user confirmed (settings applied).
bool ShowComPortSetupDialog(TComPort& port);
