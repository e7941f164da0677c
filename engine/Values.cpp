#include "engine/Values.h"

#include <bit>
#include <bitset>

std::int32_t BytesToWord(std::uint8_t high, std::uint8_t low)
{
    return high << 8 | low;
}

std::int32_t WordsToLong(std::uint16_t low, std::uint16_t high)
{
    return static_cast<std::int32_t>(std::uint32_t{high} << 16 | low);
}

float WordsToFloat(std::uint16_t low, std::uint16_t high)
{
    return LongBitsToFloat(WordsToLong(low, high));
}

int GetBit(std::uint8_t byte, int bit)
{
    return bit >= 0 && bit < 8 ? (byte >> bit) & 1 : 0;
}

std::string ByteToBinary(std::uint8_t byte)
{
    return std::bitset<8>(byte).to_string();
}

std::int32_t FloatToLongBits(float value)
{
    return std::bit_cast<std::int32_t>(value);
}

float LongBitsToFloat(std::int32_t bits)
{
    return std::bit_cast<float>(bits);
}

float LongBitsToFloatInverse(std::int32_t bits)
{
    return LongBitsToFloat(LongInverse(bits));
}

std::int32_t LongInverse(std::int32_t value)
{
    return static_cast<std::int32_t>(std::rotl(static_cast<std::uint32_t>(value), 16));
}
