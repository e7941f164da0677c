#include "platform/NumberText.h"

#include <langinfo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::string_view DecimalSeparator()
{
    return nl_langinfo(RADIXCHAR);
}

/// Takes `prefix` off the front of `text` if it stands there.
bool Skip(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes the leading run of `characters` off `text` and returns its length.
std::size_t SkipRun(std::string_view& text, std::string_view characters)
{
    const std::size_t length = std::min(text.find_first_not_of(characters), text.size());
    text.remove_prefix(length);
    return length;
}

std::size_t SkipDigits(std::string_view& text)
{
    return SkipRun(text, "0123456789");
}

/// Takes an optional sign off `text`; true for a minus.
bool SkipSign(std::string_view& text)
{
    return !Skip(text, "+") && Skip(text, "-");
}

bool SkipHexPrefix(std::string_view& text)
{
    return Skip(text, "$") || Skip(text, "x") || Skip(text, "X") || Skip(text, "0x") ||
           Skip(text, "0X");
}

std::optional<std::uint32_t> ReadDigits(std::string_view text, int base)
{
    std::uint32_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

bool IsDecimalNumber(std::string_view text)
{
    SkipRun(text, " ");
    SkipSign(text);
    std::size_t digits = SkipDigits(text);
    if (Skip(text, DecimalSeparator()))
        digits += SkipDigits(text);
    if (Skip(text, "e") || Skip(text, "E")) {
        SkipSign(text);
        if (SkipDigits(text) == 0)
            return false;
    }
    SkipRun(text, " ");
    return digits > 0 && text.empty();
}

constexpr int SignificantDigits = 15;

/// A positive number as its significant digits and the power of ten of the first one.
struct TDecimal {
    std::string Digits;
    int Exponent;
};

TDecimal RoundToDecimal(double magnitude)
{
    char buffer[32];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), magnitude,
                                       std::chars_format::scientific, SignificantDigits - 1);
    const std::string text(buffer, written.ptr);
    const std::size_t mark = text.find('e');

    std::string digits = text.substr(0, mark);
    std::erase(digits, '.');
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::stoi(text.substr(mark + 1))};
}

/// Puts the separator after the first `wholeDigits` digits, padding with zeros on either side.
std::string PlaceSeparator(std::string digits, int wholeDigits)
{
    if (wholeDigits < 1)
        digits.insert(0, static_cast<std::size_t>(1 - wholeDigits), '0');
    const auto position = static_cast<std::size_t>(std::max(wholeDigits, 1));
    if (digits.size() > position)
        digits.insert(position, DecimalSeparator());
    else
        digits.resize(position, '0');
    return digits;
}

} // namespace

EConvertError::EConvertError(std::string_view text, std::string_view complaint)
    : std::runtime_error(std::string("'").append(text).append("' ").append(complaint))
{
}

EConvertError InvalidInteger(std::string_view text)
{
    return EConvertError(text, "is not a valid integer value");
}

std::optional<std::int32_t> TryStrToInt(std::string_view text)
{
    SkipRun(text, " ");
    if (SkipHexPrefix(text)) {
        const auto pattern = ReadDigits(text, 16);
        return pattern ? std::optional(static_cast<std::int32_t>(*pattern)) : std::nullopt;
    }

    const bool negative = SkipSign(text);
    const auto magnitude = ReadDigits(text, 10);
    if (!magnitude || *magnitude > (negative ? 0x80000000U : 0x7FFFFFFFU))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0U - *magnitude : *magnitude);
}

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = TryStrToInt(text))
        return *value;
    throw InvalidInteger(text);
}

std::optional<long double> TryStrToFloat(std::string_view text)
{
    if (!IsDecimalNumber(text))
        return std::nullopt;
    return std::strtold(std::string(text).c_str(), nullptr);
}

long double StrToFloat(std::string_view text)
{
    if (const auto value = TryStrToFloat(text))
        return *value;
    throw EConvertError(text, "is not a valid floating point value");
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

std::string IntToHex(std::int32_t value, int digits)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
    return text;
}

std::string FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (value == 0)
        return "0";

    const std::string sign = value < 0 ? "-" : "";
    if (std::isinf(value))
        return sign + "INF";

    const auto [digits, exponent] = RoundToDecimal(std::abs(value));
    if (exponent >= -4 && exponent < SignificantDigits)
        return sign + PlaceSeparator(digits, exponent + 1);
    return sign + PlaceSeparator(digits, 1) + "E" + IntToStr(exponent);
}
