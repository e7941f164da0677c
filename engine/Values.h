#pragma once

// Bytes, register words, 32-bit integers and floats, into one another.

#include <cstdint>
#include <string>

/// How registers are shown and written, in the order of the "Display" list. The plain 32-bit
/// formats have the low word in the first register, the inverse ones the high word.
enum TValueFormat : int {
    vfNone = -1, ///< a typed text that names no format
    vfSigned,
    vfUnsigned,
    vfHex,
    vfBinary,
    vfLong,
    vfLongInverse,
    vfFloat,
    vfFloatInverse,
};

constexpr bool Is32Bit(TValueFormat format)
{
    return format >= vfLong;
}

constexpr bool IsFloat(TValueFormat format)
{
    return format == vfFloat || format == vfFloatInverse;
}

constexpr bool IsInverse(TValueFormat format)
{
    return format == vfLongInverse || format == vfFloatInverse;
}

std::int32_t BytesToWord(std::uint8_t high, std::uint8_t low);
std::int32_t WordsToLong(std::uint16_t low, std::uint16_t high);
float WordsToFloat(std::uint16_t low, std::uint16_t high);

/// Bit 0 is the least significant. A bit outside 0 to 7 reads 0.
int GetBit(std::uint8_t byte, int bit);

/// Eight binary digits, the most significant first.
std::string ByteToBinary(std::uint8_t byte);

std::int32_t FloatToLongBits(float value);
float LongBitsToFloat(std::int32_t bits);
float LongBitsToFloatInverse(std::int32_t bits);

/// Swaps the two 16-bit halves.
std::int32_t LongInverse(std::int32_t value);
