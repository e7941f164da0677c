#pragma once

// Reading the main window's settings. A refused text is reported in an "Input Error" box.

#include "engine/Serialclasses.h"
#include "toolkit/TTimer.h"

#include <QLineEdit>

#include <optional>

/// The numbers that a setting takes, and what the user is told otherwise.
struct TRange {
    std::int32_t Lowest;
    std::int32_t Highest;
    const char* Message;
    const char* TooLow = Message;
    const char* TooHigh = Message;
};

inline constexpr TRange SlaveIDRange{0, MaxSlaveID, "Slave ID should be between 0-255"};
inline constexpr TRange OffsetRange{1, MaxAddress, AddressRangeText};
inline constexpr TRange LengthRange{1, 65536, "Length should be between 1-65536"};

/// Whether the value lies in the range.
bool Accept(std::int32_t value, const TRange& range);

/// The edit's number, if it is one and lies in the range.
std::optional<std::int32_t> ReadNumber(const QLineEdit* edit, const TRange& range);

/// Makes the edit's number the timer's interval, silently clamped to 300 to 20000 ms.
void ApplyScanRate(const QLineEdit* edit, TTimer* timer);

/// The read function chosen on the poll page. A typed text reads coils.
TFunctionCode ChosenFunction();
