#include "console/Varnock.h"

#include "dialogs/About.h"
#include "dialogs/CommInitials.h"
#include "dialogs/conversions.h"
#include "engine/Port.h"
#include "engine/WindowQueue.h"
#include "engine/Workers.h"
#include "toolkit/Application.h"
#include "toolkit/Colors.h"
#include "toolkit/Messages.h"

namespace {

constexpr auto Clicked = &QAbstractButton::clicked;
constexpr auto Changed = &QLineEdit::textChanged;

} // namespace

TfrmVN::TfrmVN()
{
    setupUi(this);
    CancelButton = btnClear;
    PageControl1->setFocus();

    edtWrite->setFont(WithFixedPitch(edtWrite->font()));
    SetFontColor(edtWrite, clTeal);
    SetFontColor(Label23, clBlue);
    SetFontColor(Label9, clAqua);
    SetFontColor(Label3, clRed);
    SetFontColor(Label4, clSilver);

    BindToolBar();
    BindPollPage();
    BindExtraPage();
    BindMonitorPage();
    tmrPoll->SetEnabled(true);
    WindowQueue.Attach(this);
}

TfrmVN::~TfrmVN()
{
    WindowQueue.Attach(nullptr);
}

void TfrmVN::FormCreate()
{
    richRead->clear();
    edtMdLengthChange();
    cbMdFunctionChange();
    cbMonitorClick();
}

void TfrmVN::FormClose()
{
    if (tbClosePort->isEnabled()) {
        StopWorkers();
        // Left to the system, a stalled port would hold up the exit.
        ClosePort(*SerialPort);
    }
    SerialPort.reset();
    ValueBuffer.reset();
}

void TfrmVN::BindToolBar()
{
    OnEvent(tbInitialParameters, Clicked, this, &TfrmVN::tbInitialParametersClick);
    OnEvent(tbOpenPort, Clicked, this, &TfrmVN::tbOpenPortClick);
    OnEvent(tbClosePort, Clicked, this, &TfrmVN::tbClosePortClick);
    OnEvent(tbStartPoll, Clicked, this, &TfrmVN::tbStartPollClick);
    OnEvent(tbStopPoll, Clicked, this, &TfrmVN::tbStopPollClick);
    OnEvent(tbFA, Clicked, this, &TfrmVN::btnStartFAClick);
    OnEvent(tbStopFA, Clicked, this, &TfrmVN::btnStopFAClick);
    OnEvent(tbConversions, Clicked, this, &TfrmVN::tbConversionsClick);
    OnEvent(ToolButton8, Clicked, this, &TfrmVN::ToolButton8Click);
}

void TfrmVN::BindPollPage()
{
    OnEvent(edtMdSlave, Changed, this, &TfrmVN::edtMdSlaveChange);
    OnEvent(cbMdFunction, &TComboBox::Change, this, &TfrmVN::cbMdFunctionChange);
    OnEvent(edtMdAddress, Changed, this, &TfrmVN::edtMdAddressChange);
    OnEvent(edtMdLength, Changed, this, &TfrmVN::edtMdLengthChange);
    OnEvent(cbFormat, &TComboBox::Change, this, &TfrmVN::cbFormatChange);
    OnEvent(edtScanRate, Changed, this, &TfrmVN::edtScanRateChange);
    OnEvent(btnMdPoll, Clicked, this, &TfrmVN::btnMdPollClick);
    OnEvent(btnMdStop, Clicked, this, &TfrmVN::btnStpCntSndClick);
    OnEvent(vleModbusView, &TValueListEditor::Click, this, &TfrmVN::vleModbusViewClick);
    OnEvent(vleModbusView, &TValueListEditor::DblClick, this, &TfrmVN::vleModbusViewDblClick);
    OnEvent(tmrPoll, &TTimer::Timer, this, &TfrmVN::tmrPollTimer);
    OnEvent(tmrTimeout, &TTimer::Timer, this, &TfrmVN::tmrTimeoutTimer);
}

void TfrmVN::BindExtraPage()
{
    OnEvent(edtWrite, Changed, this, &TfrmVN::edtWriteChange);
    OnEvent(btnSend, Clicked, this, &TfrmVN::btnSendClick);
    OnEvent(btnSndCnt, Clicked, this, &TfrmVN::btnSndCntClick);
    OnEvent(btnStpCntSnd, Clicked, this, &TfrmVN::btnStpCntSndClick);
    OnEvent(btnClear, Clicked, this, &TfrmVN::btnClearClick);
    OnEvent(edtCRC, Changed, this, &TfrmVN::edtCRCChange);
    OnEvent(btnCRC, Clicked, this, &TfrmVN::btnCRCClick);
    OnEvent(edtFAScanRate, Changed, this, &TfrmVN::edtFAScanRateChange);
    OnEvent(btnStartFA, Clicked, this, &TfrmVN::btnStartFAClick);
    OnEvent(btnStopFA, Clicked, this, &TfrmVN::btnStopFAClick);
    OnEvent(tmrFA, &TTimer::Timer, this, &TfrmVN::tmrFATimer);
}

void TfrmVN::BindMonitorPage()
{
    OnEvent(cbMonitor, &QCheckBox::toggled, this, &TfrmVN::cbMonitorClick);
    OnEvent(btnRebClear, Clicked, this, &TfrmVN::btnRebClearClick);
}

void TfrmVN::tbInitialParametersClick()
{
    frmInitialParameters->Show();
}

void TfrmVN::tbConversionsClick()
{
    frmConvert->Show();
}

void TfrmVN::ToolButton8Click()
{
    frmAbout->Show();
}

void FlipMonitorPage()
{
    if (!MonitorFirstShow.exchange(false))
        return;

    QWidget* const focused = frmVN->focusWidget();
    QWidget* const active = frmVN->PageControl1->currentWidget();
    frmVN->PageControl1->setCurrentWidget(frmVN->TabSheet5);
    frmVN->PageControl1->setCurrentWidget(active);
    if (focused)
        focused->setFocus();
}
