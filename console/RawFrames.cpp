// The frame editor with its live CRC, and the monitor's two controls.

#include "console/ButtonSets.h"
#include "console/Varnock.h"
#include "engine/Codec.h"
#include "engine/HexText.h"
#include "engine/Workers.h"
#include "toolkit/Colors.h"

namespace {

void CommandSendWorker(TFlag& command)
{
    StopWrite = false;
    command = true;
    WriteThread->Resume();
}

} // namespace

void TfrmVN::edtWriteChange()
{
    btnClear->setEnabled(!edtWrite->text().isEmpty());
    const auto crc = CRCBytes(HexTextToBytes(FrameText()));
    edtCRC->setText(QString::fromStdString(FrameToHexText(crc)));
}

void TfrmVN::edtCRCChange()
{
    // The CRC of a frame that already ends in its CRC is zero.
    const bool complete = edtCRC->text() == "[00][00]";
    SetFontColor(edtCRC, complete ? clTeal : clRed);
    btnCRC->setEnabled(!complete);
}

void TfrmVN::btnCRCClick()
{
    edtWrite->setFocus(); // the button is about to be disabled
    edtWrite->SetText(edtWrite->text() + edtCRC->text());
}

void TfrmVN::btnClearClick()
{
    if (focusWidget() == btnClear) // Esc presses it from other fields, which keep the focus
        edtWrite->setFocus();
    edtWrite->SetText({});
}

void TfrmVN::btnSendClick()
{
    CommandSendWorker(SendOnce);
}

void TfrmVN::btnSndCntClick()
{
    ApplyButtonSet(bsSending);
    CommandSendWorker(SendContinuously);
}

void TfrmVN::cbMonitorClick()
{
    MonitorEnabled = cbMonitor->isChecked();
}

void TfrmVN::btnRebClearClick()
{
    richRead->clear();
}
