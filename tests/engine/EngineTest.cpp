/*
 * Gives the engine tests a window that turns requests into lines of text, and the steps to open
 * the bench line, run the workers and wait for them. The workers' effects reach the window when
 * the test's own thread performs the queue, which Await does while it waits. EffectsUpTo builds on
 * that and hands the recorded lines out piece by piece, in order.
 */
#include "tests/engine/EngineTest.h"

#include "engine/Search.h"

namespace {

std::string Name(TStatusLine line)
{
    return line == slRead ? "read" : "write";
}

} // namespace

TBytes WithCRC(const std::string& text)
{
    TBytes frame = Hex(text);
    std::ranges::copy(CRCBytes(frame), std::back_inserter(frame));
    return frame;
}

void TRecordingWindow::SetStatusColor(TStatusLine line, TColor color)
{
    Effects.push_back(Name(line) + " " + ColorName(color));
}

void TRecordingWindow::SetStatusText(TStatusLine line, const std::string& text)
{
    // Status texts carry the time of day, which is masked as <time> so that tests can compare
    // whole lines.
    Effects.push_back(Name(line) + ": " + MaskTime(text));
}

void TRecordingWindow::SetCaption(const std::string& caption)
{
    Effects.push_back("caption: " + caption);
}

void TRecordingWindow::AddMonitorLine(const std::string& text, TColor color)
{
    Effects.push_back("monitor " + ColorName(color) + " " + text);
}

void TRecordingWindow::SetFrameText(const std::string& text)
{
    FrameBox = text;
    Effects.push_back("echo " + text);
}

void TRecordingWindow::EnableReplyTimer(bool enabled)
{
    Effects.push_back(enabled ? "reply timer on" : "reply timer off");
}

void TRecordingWindow::EnableSearchTimer(bool enabled)
{
    Effects.push_back(enabled ? "search timer on" : "search timer off");
}

EngineTest::EngineTest()
{
    // The engine's state is global and outlives a test, so it is reset before the slave ID is set
    // and the window attached.
    ResetEngine();
    ModbusRequest->SlaveID = 1;
    WindowQueue.Attach(&window);
}

EngineTest::~EngineTest()
{
    // This runs before the members are destroyed, so the workers stop while the line and the
    // window still exist.
    if (ReadThread)
        Disconnect();
}

void EngineTest::ConnectPaused(int baudRate)
{
    if (OpenPort(*SerialPort, "COM1", baudRate, 8, 0, 1) != opOpened)
        throw std::runtime_error("the bench line did not open");
    StartWorkers();
}

void EngineTest::Connect(int baudRate)
{
    ConnectPaused(baudRate);
    WriteThread->Resume();
}

void EngineTest::Disconnect()
{
    // The workers use the port, so they have to end before it is closed.
    StopWorkers();
    ClosePort(*SerialPort);
}

void EngineTest::SetPoll(std::uint16_t function, int address, int quantity)
{
    ModbusRequest->ReadFunction = function;
    ModbusRequest->ReadAddress = address;
    ModbusRequest->ReadQuantity = quantity;
    // The frame is built from the three fields, so it has to follow them, and polling is switched
    // on only once it is ready.
    UpdatePollFrame();
    Polling = true;
}

void EngineTest::BeginSearch(std::uint16_t slave, int address, int step, TSearchDataType type)
{
    StartSearch(slave, address, step, type);
    const std::scoped_lock lock(RecordLock);
    SearchStep(*AddressSearch);
}

bool EngineTest::Await(const std::function<bool()>& condition)
{
    return WorkUntil(condition, [] { WindowQueue.Perform(); });
}

TEffects EngineTest::EffectsUpTo(const std::string& prefix)
{
    TEffects& effects = window.Effects;
    const auto find = [&] {
        return std::ranges::find_if(effects, [&](auto& text) { return text.starts_with(prefix); });
    };
    if (!Await([&] { return find() != effects.end(); }))
        throw std::runtime_error("no " + prefix + " in " + testing::PrintToString(effects));

    // The search is repeated because effects added during the wait may have moved the vector's
    // storage. Lines behind the match stay for the next call.
    const auto end = find() + 1;
    const TEffects taken(effects.begin(), end);
    effects.erase(effects.begin(), end);
    return taken;
}
