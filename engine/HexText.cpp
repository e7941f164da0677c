#include "engine/HexText.h"

namespace {

constexpr std::string_view HexDigits = "0123456789ABCDEF";
constexpr std::size_t NotFound = std::string_view::npos;

} // namespace

std::string ByteToHex(std::uint8_t byte)
{
    return {HexDigits[byte >> 4], HexDigits[byte & 0x0F]};
}

std::string FrameToHexText(TByteSpan frame)
{
    std::string text;
    for (const std::uint8_t byte : frame)
        text.append("[").append(ByteToHex(byte)).append("]");
    return text;
}

std::int32_t HexToInt(std::string_view text)
{
    if (text.size() > 4 || text.find_first_not_of(HexDigits) != NotFound)
        return -1;
    return HexToLong(text);
}

std::int32_t HexToLong(std::string_view text)
{
    if (text.size() > 8)
        return -1;

    std::size_t value = 0;
    for (const char character : text) {
        const std::size_t digit = HexDigits.find(character);
        value = digit == NotFound ? 0 : value * 16 + digit;
    }
    return static_cast<std::int32_t>(value);
}

std::string CleanHexText(std::string_view text)
{
    std::string digits;
    for (const char character : text) {
        if (HexDigits.find(character) != NotFound)
            digits += character;
    }
    return digits;
}

TBytes HexTextToBytes(std::string_view text)
{
    const std::string digits = CleanHexText(text);
    TBytes bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(static_cast<std::uint8_t>(HexToInt(digits.substr(at, 2))));
    return bytes;
}
