// What the workers ask of the main window.

#include "console/Varnock.h"
#include "engine/Serialclasses.h"
#include "engine/WindowQueue.h"
#include "toolkit/Colors.h"
#include "toolkit/Messages.h"

void TfrmVN::Wake()
{
    QMetaObject::invokeMethod(
        this, [] { RunGuarded([] { WindowQueue.Perform(); }); }, Qt::QueuedConnection);
}

QLabel* TfrmVN::StatusLabel(TStatusLine line) const
{
    return line == slRead ? lblReadStatus : lblWriteStatus;
}

void TfrmVN::SetStatusColor(TStatusLine line, TColor color)
{
    SetFontColor(StatusLabel(line), color);
}

void TfrmVN::SetStatusText(TStatusLine line, const std::string& text)
{
    StatusLabel(line)->setText(QString::fromStdString(text));
}

void TfrmVN::ShowReadStatus(TColor color, const std::string& text)
{
    SetStatusColor(slRead, color);
    SetStatusText(slRead, text);
}

void TfrmVN::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void TfrmVN::AddMonitorLine(const std::string& text, TColor color)
{
    richRead->AddLine(QString::fromStdString(text), color);
}

std::string TfrmVN::FrameText()
{
    return edtWrite->text().toStdString();
}

void TfrmVN::SetFrameText(const std::string& text)
{
    edtWrite->SetText(QString::fromStdString(text));
}

void TfrmVN::EnableReplyTimer(bool enabled)
{
    tmrTimeout->SetEnabled(enabled);
}

void TfrmVN::EnableSearchTimer(bool enabled)
{
    // A request that was overtaken by the end of the search must not revive its timer.
    tmrFA->SetEnabled(enabled && Searching);
}

void TfrmVN::RedrawValues()
{
    const TMonitorLock lock;
    ShowValues();
}

void TfrmVN::SearchEnded()
{
    btnStopFAClick();
}
