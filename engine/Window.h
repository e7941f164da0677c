#pragma once

#include "platform/Color.h"
#include "platform/TimeText.h"

#include <string>

enum TStatusLine { slWrite, slRead };

/// Everything that the engine asks of a window. The calls come through WindowQueue, so all but
/// Wake run on the UI thread.
class TWindow {
public:
    /// Any thread: the UI thread should call WindowQueue.Perform soon. Must not block.
    virtual void Wake() = 0;

    virtual void SetStatusColor(TStatusLine line, TColor color) = 0;
    virtual void SetStatusText(TStatusLine line, const std::string& text) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void AddMonitorLine(const std::string& text, TColor color) = 0;

    /// The frame box.
    virtual std::string FrameText() = 0;
    virtual void SetFrameText(const std::string& text) = 0;

    virtual void EnableReplyTimer(bool enabled) = 0;
    virtual void EnableSearchTimer(bool enabled) = 0;

    /// A valid reply has come, so ValueBuffer may hold new values.
    virtual void RedrawValues() = 0;

    /// The receive worker has ended the search.
    virtual void SearchEnded() = 0;

protected:
    ~TWindow() = default;
};

/// A status text with the time of day behind it.
inline std::string WithTime(const std::string& text)
{
    return text + " - " + CurrentTimeText();
}
