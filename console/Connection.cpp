// Opening and closing the port.

#include "console/ButtonSets.h"
#include "console/Varnock.h"
#include "dialogs/CommInitials.h"
#include "engine/Port.h"
#include "engine/Workers.h"
#include "platform/NumberText.h"
#include "toolkit/Messages.h"

namespace {

std::string TextOf(const TComboBox* box)
{
    return box->currentText().toStdString();
}

/// Gives nothing when a setting that has to be a number is not one.
std::optional<TOpenResult> OpenAsSet(const TfrmInitialParameters& settings)
{
    const auto baudRate = TryStrToInt(TextOf(settings.cbBaudRate));
    const auto dataBits = TryStrToInt(TextOf(settings.cbDataBits));
    const auto stopBits = TryStrToInt(TextOf(settings.cbStopBits));
    if (!baudRate || !dataBits || !stopBits)
        return std::nullopt;
    return OpenPort(*SerialPort, TextOf(settings.cbCom), *baudRate, *dataBits,
                    settings.cbParity->ItemIndex(), *stopBits);
}

std::string OpenedText(const TfrmInitialParameters& settings, const DCB& inForce)
{
    return "Successfully opened " + TextOf(settings.cbCom) + "," + IntToStr(inForce.BaudRate) +
           "," + IntToStr(inForce.ByteSize) + "," + TextOf(settings.cbParity) + "," +
           TextOf(settings.cbStopBits);
}

void HandleFailure(TOpenResult result, const std::string& portName)
{
    if (result == opPortInUse) {
        frmVN->ShowReadStatus(clRed, portName + " is opened by another application!");
    } else if (result == opNoSuchPort) {
        frmVN->ShowReadStatus(clRed, portName + " does not exist!");
    } else {
        ClosePort(*SerialPort);
        frmVN->ShowReadStatus(clRed, portName + " could not be configured!");
    }
}

} // namespace

void ConnectPort()
{
    FlipMonitorPage();

    const TfrmInitialParameters& settings = *frmInitialParameters;
    const auto result = OpenAsSet(settings);
    if (!result)
        return ShowMessage(frmVN, "Problem in opening port", "Fatal Error");
    if (*result != opOpened)
        return HandleFailure(*result, TextOf(settings.cbCom));

    frmVN->ShowReadStatus(clTeal, OpenedText(settings, SerialPort->CommState));
    frmVN->lblWriteStatus->clear();
    ApplyButtonSet(bsOpened);
    StartWorkers();
    frmVN->tmrPoll->SetEnabled(true);
}

void DisconnectPort()
{
    const bool dropped = StopWorkers();
    ClosePort(*SerialPort);

    frmVN->ShowReadStatus(clRed, NotConnectedText);
    frmVN->tmrFA->SetEnabled(false);
    frmVN->tmrPoll->SetEnabled(false);
    frmVN->lblWriteStatus->setText(QString::fromStdString(dropped ? WithTime(WriteErrorText) : ""));
    ApplyButtonSet(bsClosed);
}

void TfrmVN::tbOpenPortClick()
{
    ConnectPort();
}

void TfrmVN::tbClosePortClick()
{
    DisconnectPort();
}
