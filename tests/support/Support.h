#pragma once

#include "tests/bench/Line.h"

#include <gmock/gmock.h>

#include <functional>
#include <regex>
#include <sstream>

using namespace std::chrono_literals;

/// "01 83 02" as bytes.
inline TBytes Hex(const std::string& text)
{
    std::istringstream stream(text);
    TBytes bytes;
    for (unsigned byte = 0; stream >> std::hex >> byte;)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

/// A status text with "<time>" in place of the time of day that ends it.
inline std::string MaskTime(const std::string& text)
{
    static const std::regex time(R"( - \d\d:\d\d:\d\d$)");
    return std::regex_replace(text, time, " - <time>");
}

/// Calls `work` again and again until the condition holds. Gives false after far more time than
/// anything should take.
inline bool WorkUntil(const std::function<bool()>& condition, const std::function<void()>& work)
{
    const TDeadline deadline = TClock::now() + 30s;
    for (work(); !condition(); work()) {
        if (TClock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// The requests that the line has carried, without their times.
inline std::vector<TBytes> RequestsOn(const TLine& line)
{
    std::vector<TBytes> requests;
    for (const auto& request : line.Log().Requests)
        requests.push_back(request.Bytes);
    return requests;
}
