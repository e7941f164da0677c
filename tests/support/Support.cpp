/*
 * Holds what the tests share: a reset of the engine's global state, helpers that turn frames,
 * colours and status texts into comparable values, and a wait with a time limit.
 */
#include "tests/support/Support.h"

#include "engine/Serialclasses.h"

#include <regex>
#include <sstream>

void ResetEngine()
{
    CreateSerialObjects();
    for (TFlag* flag : {&StopRead, &StopWrite, &SendOnce, &SendContinuously, &Polling, &Searching,
                        &SearchSendNext, &PollTick, &WritePending})
        *flag = false;
    ValueSource = vsNothing;
    UnansweredRequest.clear();
    PollAsked = false;
    PollInterval = 0ms;
    ReplyTimeOut = 0ms;
    MonitorEnabled = true;
    MonitorFirstShow = true;
}

TBytes Hex(const std::string& text)
{
    std::istringstream stream(text);
    TBytes bytes;
    // Reads into an unsigned, because the stream would take a uint8_t as a single character.
    // Reading stops at the first text that is not hex.
    for (unsigned byte = 0; stream >> std::hex >> byte;)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

std::string MaskTime(const std::string& text)
{
    // The anchor limits the match to a time at the very end.
    static const std::regex time(R"( - \d\d:\d\d:\d\d$)");
    return std::regex_replace(text, time, " - <time>");
}

std::string ColorName(TColor color)
{
    switch (color) {
    case clBlack: return "black";
    case clBlue: return "blue";
    case clTeal: return "teal";
    case clAqua: return "aqua";
    case clSilver: return "silver";
    case clRed: return "red";
    }
    return "another colour";
}

bool WorkUntil(const std::function<bool()>& condition, const std::function<void()>& work)
{
    const TDeadline deadline = TClock::now() + 30s;
    // The work runs once before the first check and again before each later one, so the condition
    // sees its latest result.
    for (work(); !condition(); work()) {
        if (TClock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::vector<TBytes> RequestsOn(const TLine& line)
{
    std::vector<TBytes> requests;
    for (const auto& request : line.Log().Requests)
        requests.push_back(request.Bytes);
    return requests;
}
