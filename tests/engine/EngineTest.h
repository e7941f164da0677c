#pragma once

#include "engine/Codec.h"
#include "engine/Port.h"
#include "engine/Requests.h"
#include "engine/WindowQueue.h"
#include "engine/Workers.h"
#include "tests/support/Support.h"

using TEffects = std::vector<std::string>;

/// The bytes of the text with their CRC behind them.
TBytes WithCRC(const std::string& text);

/// A window that only writes down what it is asked to do.
class TRecordingWindow final : public TWindow {
public:
    void Wake() override { ++Wakes; }
    void SetStatusColor(TStatusLine line, TColor color) override;
    void SetStatusText(TStatusLine line, const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void AddMonitorLine(const std::string& text, TColor color) override;
    std::string FrameText() override { return FrameBox; }
    void SetFrameText(const std::string& text) override;
    void EnableReplyTimer(bool enabled) override;
    void EnableSearchTimer(bool enabled) override;
    void RedrawValues() override { Effects.push_back("redraw"); }
    void SearchEnded() override { Effects.push_back("search ended"); }

    TEffects Effects;
    std::string FrameBox;
    std::atomic<int> Wakes = 0;
};

/// A fresh engine, a bench line on COM1 and no window. The test's thread plays the UI thread.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Opens COM1 and starts the workers. Connect resumes the send worker as well.
    static void ConnectPaused(int baudRate = 57600);
    static void Connect(int baudRate = 57600);
    static void Disconnect();

    static void SetPoll(std::uint16_t function, int address, int quantity);

    /// Starts a search and takes its first step, without asking for the probe to be sent.
    static void BeginSearch(std::uint16_t slave, int address, int step, TSearchDataType type);

    /// Performs the workers' effects until the condition holds.
    static bool Await(const std::function<bool()>& condition);

    /// For behaviour that shows in timing, which a busy machine can spoil: repeats the attempt
    /// until it succeeds. The fault that it looks for must make every attempt fail.
    static bool SucceedsUndisturbed(const std::function<bool()>& attempt) { return Await(attempt); }

    /// Whether the receive worker has dealt with every byte that has arrived.
    bool AllReported() const
    {
        return UnreadByteCount(line.PortSide()) == 0 && BytesReported == BytesRead;
    }

    /// Waits for an effect that starts with `prefix`, then takes all effects up to that one.
    TEffects EffectsUpTo(const std::string& prefix);

    TLine line;
    TRecordingWindow window;
};
