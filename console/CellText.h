#pragma once

// The texts of the value grid's cells. Rows count from 0.

#include "engine/Serialclasses.h"
#include "engine/Values.h"

#include <string>

/// The row's reference number, or "-" for the second row of a 32-bit pair.
std::string KeyText(std::int32_t referenceNumber, TValueFormat format, int row);

/// "0" or "1"; empty for a row beyond the buffer.
std::string BitText(const TValueBuffer& data, int row);

/// The value that starts at the row's register. Empty for the second row of a 32-bit pair, and
/// for a value that reaches past the `quantity` polled registers or past the buffer.
std::string RegisterText(const TValueBuffer& data, int quantity, TValueFormat format, int row);
