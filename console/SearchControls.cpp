// The search for a slave and an address that answer.

#include "console/ButtonSets.h"
#include "console/Input.h"
#include "console/Varnock.h"
#include "engine/Search.h"
#include "engine/WindowQueue.h"
#include "engine/Workers.h"
#include "platform/NumberText.h"

namespace {

/// Throws for a text that is not a number.
std::int32_t NumberIn(const QLineEdit* edit)
{
    return StrToInt(edit->text().toStdString());
}

TSearchDataType ChosenDataType()
{
    if (frmVN->rbCoil->isChecked())
        return dtCoil;
    if (frmVN->rbDI->isChecked())
        return dtDiscreteInput;
    if (frmVN->rbHR->isChecked())
        return dtHoldingRegister;
    if (frmVN->rbIR->isChecked())
        return dtInputRegister;
    return dtAny;
}

} // namespace

void TfrmVN::btnStartFAClick()
{
    const std::int32_t slave = NumberIn(edtTrySlaveID);
    if (!Accept(slave, SlaveIDRange))
        return;
    const std::int32_t address = NumberIn(edtTryAddress);
    if (!Accept(address, OffsetRange))
        return;
    const std::int32_t step = NumberIn(edtTryStep);

    tmrFA->SetEnabled(true);
    ApplyScanRate(edtFAScanRate, tmrFA);
    StartSearch(slave, address, step, ChosenDataType());
    ApplyButtonSet(bsSearching);
    WriteThread->Resume();
}

void TfrmVN::btnStopFAClick()
{
    tmrFA->SetEnabled(false);
    Searching = false;
    SearchSendNext = false;
    WriteThread->Stop();
    ApplyButtonSet(bsSearchStopped);
}

void TfrmVN::edtFAScanRateChange()
{
    ApplyScanRate(edtFAScanRate, tmrFA);
}

void TfrmVN::tmrFATimer()
{
    // The timer also ticks under the scan-rate message, just after a reply has ended the search,
    // and when a tick was already on its way as the probe was built.
    std::unique_lock lock(RecordLock);
    if (!Searching || SearchSendNext)
        return;
    // The probe may have to wait for the line. Its interval begins when the send worker takes it.
    tmrFA->SetEnabled(false);
    const bool goesOn = SearchStep(*AddressSearch);
    SearchSendNext = goesOn;
    lock.unlock();

    if (goesOn)
        return ShowReadStatus(clRed, WithTime("Timeout"));
    WindowQueue.Perform(); // the step may have left a new caption there
    ShowReadStatus(clRed, SearchFailedText);
    btnStopFAClick();
}
