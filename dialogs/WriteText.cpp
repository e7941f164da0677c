#include "dialogs/WriteText.h"

#include "engine/Codec.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {

std::int32_t AddressOf(std::string_view key, TFunctionCode readFunction, int quantity)
{
    const std::int64_t address = std::int64_t{StrToInt(key)} - ReferenceBase(readFunction);
    if (address < 1 || address + quantity - 1 > MaxAddress)
        throw EConvertError(AddressRangeText);
    return static_cast<std::int32_t>(address);
}

std::int32_t BinaryToInt(std::string_view text)
{
    if (text.empty() || text.size() > 16 || text.find_first_not_of("01") != text.npos)
        throw InvalidInteger(text);
    return std::stoi(std::string(text), nullptr, 2);
}

/// A whole number, or else any number without its fraction.
std::int64_t TruncatedNumber(std::string_view text)
{
    if (const auto whole = TryStrToInt(text))
        return *whole;

    const long double number = std::trunc(StrToFloat(text));
    if (number < -0x1p63L || number >= 0x1p63L)
        throw EConvertError("Invalid floating point operation");
    return static_cast<std::int64_t>(number);
}

std::int32_t OneRegister(TFunctionCode function, std::string_view text, TValueFormat format)
{
    if (format == vfBinary)
        return BinaryToInt(text);

    const auto value = function == fcWriteSingleRegister ? TruncatedNumber(text) : StrToInt(text);
    if (value < INT16_MIN || value > UINT16_MAX)
        throw EConvertError(text, "does not fit a 16-bit register");
    return static_cast<std::int32_t>(value);
}

std::int32_t FloatPattern(std::string_view text)
{
    const auto number = static_cast<float>(StrToFloat(text));
    if (std::isinf(number))
        throw EConvertError("Floating point overflow");
    return FloatToLongBits(number);
}

/// The pattern whose low half goes into the first register.
std::int32_t TwoRegisters(std::string_view text, TValueFormat format)
{
    const std::int32_t pattern = IsFloat(format) ? FloatPattern(text) : StrToInt(text);
    return IsInverse(format) ? LongInverse(pattern) : pattern;
}

} // namespace

TWriteRequest CoilWrite(TFunctionCode function, std::string_view key, bool value)
{
    return {function, AddressOf(key, fcReadCoils, 1), 1, value};
}

TWriteRequest RegisterWrite(TFunctionCode function, std::string_view key, std::string_view text,
                            TValueFormat format)
{
    const int quantity = function == fcWriteMultipleRegisters && Is32Bit(format) ? 2 : 1;
    const std::int32_t address = AddressOf(key, fcReadHoldingRegisters, quantity);
    return {function, address, quantity,
            quantity == 2 ? TwoRegisters(text, format) : OneRegister(function, text, format)};
}
