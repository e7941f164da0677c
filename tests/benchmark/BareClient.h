#pragma once

#include "tests/bench/Line.h"

inline constexpr std::chrono::milliseconds ScanRate{300};

/// What to poll, and how fast the line runs.
struct TPollJob {
    const char* Name;
    int BaudRate;
    bool Coils;
    int Quantity;
};

/// The yardstick: polls the line with nothing but libmodbus and a sleep. Gives the number of
/// replies that it accepted.
int PollWithBareClient(const TLine& line, const TPollJob& job, int polls);
