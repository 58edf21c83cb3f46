/*
 * Builds a modal form for serial line settings and moves values between it and a TComPort. Each
 * list entry pairs a visible label with the integer of an enum value; loading finds the entry by
 * that integer and applying reads it back, so the labels are never parsed. The port name is the
 * exception, since it travels as plain text. The order is construct, load, run, apply, and the
 * port is written only after the user confirms.
 */
#include "platform/os/ComPortSetupDialog.h"

#include <QtCore/QDir>
#include <QtSerialPort/QSerialPortInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>

namespace {
const TBaudRate kRates[] = {br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400, br56000, br57600, br115200};

// Finds an entry by its stored integer, not by its label. findData gives -1 for a value the list
// does not hold, and then the current selection stays as it was.
void Select(QComboBox* box, int data)
{
    const int i = box->findData(data);
    if (i >= 0) box->setCurrentIndex(i);
}
}  // namespace

TComPortSetupDialog::TComPortSetupDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Configuração da porta serial"));
    // The layout and the boxes are all children of the dialog, so Qt deletes them with it and no
    // destructor is needed.
    auto* form = new QFormLayout(this);
    PortBox = new QComboBox(this);
    // Editable, so that a port absent from the list can still be typed. The list is read once,
    // when the dialog is built.
    PortBox->setEditable(true);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) PortBox->addItem(info.systemLocation());
    BaudBox = new QComboBox(this);
    // The label is the numeric rate, while the stored data is the enum value that Select searches
    // for and ApplyTo casts back.
    for (TBaudRate r : kRates) BaudBox->addItem(QString::number(BaudRateValue(r)), int(r));
    DataBitsBox = new QComboBox(this);
    DataBitsBox->addItem(QStringLiteral("5"), int(dbFive));
    DataBitsBox->addItem(QStringLiteral("6"), int(dbSix));
    DataBitsBox->addItem(QStringLiteral("7"), int(dbSeven));
    DataBitsBox->addItem(QStringLiteral("8"), int(dbEight));
    StopBitsBox = new QComboBox(this);
    StopBitsBox->addItem(QStringLiteral("1"), int(sbOneStopBit));
    StopBitsBox->addItem(QStringLiteral("1,5"), int(sbOne5StopBits));
    StopBitsBox->addItem(QStringLiteral("2"), int(sbTwoStopBits));
    ParityBox = new QComboBox(this);
    ParityBox->addItem(QStringLiteral("Nenhuma"), int(prNone));
    ParityBox->addItem(QStringLiteral("Ímpar"), int(prOdd));
    ParityBox->addItem(QStringLiteral("Par"), int(prEven));
    ParityBox->addItem(QStringLiteral("Marca"), int(prMark));
    ParityBox->addItem(QStringLiteral("Espaço"), int(prSpace));
    FlowBox = new QComboBox(this);
    FlowBox->addItem(QStringLiteral("Nenhum"), int(fcNone));
    FlowBox->addItem(QStringLiteral("Hardware"), int(fcHardware));
    FlowBox->addItem(QStringLiteral("Software"), int(fcSoftware));
    form->addRow(QStringLiteral("Porta"), PortBox);
    form->addRow(QStringLiteral("Bits por segundo"), BaudBox);
    form->addRow(QStringLiteral("Bits de dados"), DataBitsBox);
    form->addRow(QStringLiteral("Bits de parada"), StopBitsBox);
    form->addRow(QStringLiteral("Paridade"), ParityBox);
    form->addRow(QStringLiteral("Controle de fluxo"), FlowBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void TComPortSetupDialog::LoadFrom(const TComPort& port)
{
    // As the box is editable, this shows the name even when no listed port matches it.
    PortBox->setCurrentText(port.Port);
    Select(BaudBox, int(port.BaudRate));
    Select(DataBitsBox, int(port.DataBits));
    Select(StopBitsBox, int(port.StopBits));
    Select(ParityBox, int(port.Parity.Bits));
    Select(FlowBox, int(port.FlowControl.FlowControl));
}

void TComPortSetupDialog::ApplyTo(TComPort& port) const
{
    // Trimmed because the name may have been typed by hand.
    port.Port = PortBox->currentText().trimmed();
    port.BaudRate = TBaudRate(BaudBox->currentData().toInt());
    port.DataBits = TDataBits(DataBitsBox->currentData().toInt());
    port.StopBits = TStopBits(StopBitsBox->currentData().toInt());
    port.Parity.Bits = TParityBits(ParityBox->currentData().toInt());
    port.FlowControl.FlowControl = TFlowControl(FlowBox->currentData().toInt());
}

bool ShowComPortSetupDialog(TComPort& port)
{
    TComPortSetupDialog dlg;
    dlg.LoadFrom(port);
    // Cancelling or closing the window ends here, before ApplyTo, so the port keeps its old
    // settings.
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.ApplyTo(port);
    return true;
}
