// Starting and stopping the poll, and its two timers.

#include "console/ButtonSets.h"
#include "console/Input.h"
#include "console/Varnock.h"
#include "engine/Codec.h"
#include "engine/HexText.h"
#include "engine/Requests.h"
#include "engine/Workers.h"

namespace {

/// Stores each setting as it passes, and stops at the first that does not.
bool TakePollSettings(TModbusRequest& request)
{
    const auto slave = ReadNumber(frmVN->edtMdSlave, SlaveIDRange);
    if (!slave)
        return false;
    request.SlaveID = static_cast<std::uint16_t>(*slave);
    request.ReadFunction = ChosenFunction();

    const auto offset = ReadNumber(frmVN->edtMdAddress, OffsetRange);
    if (!offset)
        return false;
    request.ReadAddress = *offset;

    // A length that is too long for Modbus still goes out: provoking a slave is a tester's job.
    const auto length = ReadNumber(frmVN->edtMdLength, LengthRange);
    if (!length)
        return false;
    request.ReadQuantity = *length;
    return true;
}

} // namespace

void StartPolling()
{
    if (SerialPort->PortHandle == 0)
        return;

    ApplyScanRate(frmVN->edtScanRate, frmVN->tmrPoll);
    if (!TakePollSettings(*ModbusRequest))
        return;
    UpdatePollFrame();

    ApplyButtonSet(bsPolling);
    frmVN->edtWrite->SetText(QString::fromStdString(FrameToHexText(PollFrameOf(*ModbusRequest))));
    StopWrite = false;
    Polling = true;
    RebuildValueRows();
    WriteThread->Resume();
    frmVN->tmrPoll->SetEnabled(true);
}

void StopSending()
{
    TFlag& sending = SendContinuously ? SendContinuously : Polling;
    if (!sending)
        return;
    sending = false;
    WriteThread->Stop();
    ApplyButtonSet(bsStopped);
}

void TfrmVN::btnMdPollClick()
{
    StartPolling();
}

void TfrmVN::tbStartPollClick()
{
    StartPolling();
}

void TfrmVN::btnStpCntSndClick()
{
    StopSending();
}

void TfrmVN::tbStopPollClick()
{
    StopSending();
}

void TfrmVN::edtScanRateChange()
{
    if (!edtScanRate->text().isEmpty())
        ApplyScanRate(edtScanRate, tmrPoll);
}

void TfrmVN::tmrPollTimer()
{
    PollInterval = std::chrono::milliseconds(tmrPoll->Interval());
    PollTick = true;
}

void TfrmVN::SetTimeOut(int milliseconds)
{
    tmrTimeout->SetInterval(milliseconds);
    ReplyTimeOut = std::chrono::milliseconds(milliseconds);
}

void TfrmVN::tmrTimeoutTimer()
{
    ShowReadStatus(clRed, WithTime("Timeout"));
    tmrTimeout->SetEnabled(false);
}
