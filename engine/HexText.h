#pragma once

// Frames to and from hexadecimal text. Only 0-9 and upper-case A-F count as digits.

#include "engine/Serialclasses.h"

#include <string>
#include <string_view>

std::string ByteToHex(std::uint8_t byte);

/// The bytes 01 03 read "[01][03]".
std::string FrameToHexText(TByteSpan frame);

/// The value of up to 4 digits; -1 for a longer text or one with any other character.
std::int32_t HexToInt(std::string_view text);

/// The value of the digits that end the text; -1 for a text of more than 8 characters.
std::int32_t HexToLong(std::string_view text);

/// The digits of the text, without what stands between them.
std::string CleanHexText(std::string_view text);

/// Pairs up the digits of CleanHexText from the left. An odd last digit is a low nibble.
TBytes HexTextToBytes(std::string_view text);
