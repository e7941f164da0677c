#pragma once

#include "engine/Window.h"
#include "forms/ui_Varnock.h"
#include "toolkit/TForm.h"
#include "toolkit/TTimer.h"

/// The main window. Its life is in Varnock.cpp; each group of handlers names its own file.
class TfrmVN final : public TForm, public Ui_frmVN, private TWindow {
public:
    TfrmVN();
    ~TfrmVN() override;

    /// Runs once, when frmVN refers to the window.
    void FormCreate();

    void ShowReadStatus(TColor color, const std::string& text);

    /// How long a reply may take, for the read status line and for the send worker.
    void SetTimeOut(int milliseconds);

    /// Paces polling and continuous sending.
    TTimer* const tmrPoll = new TTimer("tmrPoll", 2000, this);
    /// Runs from a poll until its reply.
    TTimer* const tmrTimeout = new TTimer("tmrTimeout", 1000, this);
    /// Paces the search: each tick means that the probe that is out got no answer.
    TTimer* const tmrFA = new TTimer("tmrFA", 1000, this);

private:
    void FormClose() override;
    void BindToolBar();
    void BindPollPage();
    void BindExtraPage();
    void BindMonitorPage();
    void tbInitialParametersClick();
    void tbConversionsClick();
    void ToolButton8Click();

    // Connection.cpp
    void tbOpenPortClick();
    void tbClosePortClick();

    // Polling.cpp
    void btnMdPollClick();
    void tbStartPollClick();
    void btnStpCntSndClick();
    void tbStopPollClick();
    void edtScanRateChange();
    void tmrPollTimer();
    void tmrTimeoutTimer();

    // ValueGrid.cpp
    void edtMdSlaveChange();
    void cbMdFunctionChange();
    void edtMdAddressChange();
    void edtMdLengthChange();
    void cbFormatChange();
    void vleModbusViewClick();
    void vleModbusViewDblClick();

    // RawFrames.cpp
    void edtWriteChange();
    void edtCRCChange();
    void btnCRCClick();
    void btnClearClick();
    void btnSendClick();
    void btnSndCntClick();
    void cbMonitorClick();
    void btnRebClearClick();

    // SearchControls.cpp
    void btnStartFAClick();
    void btnStopFAClick();
    void edtFAScanRateChange();
    void tmrFATimer();

    // WorkerEffects.cpp
    void Wake() override;
    void SetStatusColor(TStatusLine line, TColor color) override;
    void SetStatusText(TStatusLine line, const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void AddMonitorLine(const std::string& text, TColor color) override;
    std::string FrameText() override;
    void SetFrameText(const std::string& text) override;
    void EnableReplyTimer(bool enabled) override;
    void EnableSearchTimer(bool enabled) override;
    void RedrawValues() override;
    void SearchEnded() override;
    QLabel* StatusLabel(TStatusLine line) const;
};

inline TfrmVN* frmVN = nullptr;

/// The first time only, shows the monitor page and returns to the page that was active.
void FlipMonitorPage();

/// Opens the port with the parameters dialog's settings and starts the workers, or says why not.
void ConnectPort();
void DisconnectPort();

/// Takes the poll settings and starts polling, or reports the first bad one.
void StartPolling();

/// Ends continuous sending or polling, whichever is on.
void StopSending();

/// Gives the grid ReadQuantity rows, with their keys and without values.
void RebuildValueRows();

/// Writes the grid's values from ValueBuffer, unless they belong to an earlier poll. The caller
/// holds MonitorBusy.
void ShowValues();
