#include "console/CellText.h"

#include "platform/NumberText.h"

#include <algorithm>

namespace {

constexpr int BufferBytes = std::tuple_size_v<TValueBuffer>;

bool IsSecondOfPair(TValueFormat format, int row)
{
    return Is32Bit(format) && row % 2 == 1;
}

std::uint16_t Register(const TValueBuffer& data, int row)
{
    return static_cast<std::uint16_t>(BytesToWord(data[2 * row], data[2 * row + 1]));
}

std::string WordText(const TValueBuffer& data, TValueFormat format, int row)
{
    const std::uint16_t word = Register(data, row);
    switch (format) {
    case vfSigned: return IntToStr(static_cast<std::int16_t>(word));
    case vfUnsigned: return IntToStr(word);
    case vfHex: return "0x" + IntToHex(word, 4);
    case vfBinary: return ByteToBinary(data[2 * row]) + ByteToBinary(data[2 * row + 1]);
    default: return {};
    }
}

std::string PairText(const TValueBuffer& data, TValueFormat format, int row)
{
    std::uint16_t low = Register(data, row);
    std::uint16_t high = Register(data, row + 1);
    if (IsInverse(format))
        std::swap(low, high);
    return IsFloat(format) ? FloatToStr(WordsToFloat(low, high)) : IntToStr(WordsToLong(low, high));
}

} // namespace

std::string KeyText(std::int32_t referenceNumber, TValueFormat format, int row)
{
    return IsSecondOfPair(format, row) ? "-" : IntToStr(referenceNumber + row);
}

std::string BitText(const TValueBuffer& data, int row)
{
    return row / 8 < BufferBytes ? IntToStr(GetBit(data[row / 8], row % 8)) : "";
}

std::string RegisterText(const TValueBuffer& data, int quantity, TValueFormat format, int row)
{
    const int lastRegister = Is32Bit(format) ? row + 1 : row;
    if (IsSecondOfPair(format, row) || lastRegister >= std::min(quantity, BufferBytes / 2))
        return {};
    return Is32Bit(format) ? PairText(data, format, row) : WordText(data, format, row);
}
