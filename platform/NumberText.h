#pragma once

// Numbers to and from text. The decimal separator is that of the process's C locale (LC_NUMERIC).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A text or a number could not be converted. The message is meant for the user.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The text in single quotes, and then what is wrong with it.
    EConvertError(std::string_view text, std::string_view complaint);
};

/// The error for a text that was expected to be a whole number.
EConvertError InvalidInteger(std::string_view text);

/// Reads, after optional leading blanks, either an optional sign and decimal digits, or
/// hexadecimal digits after "$", "x", "X", "0x" or "0X". Nothing may follow, and the value must
/// fit 32 bits. Hexadecimal digits are a bit pattern: 0xFFFFFFFF is -1.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

/// As TryStrToInt, but throws EConvertError for a text that it refuses.
std::int32_t StrToInt(std::string_view text);

/// Reads a decimal number with an optional sign, fraction and exponent, between optional blanks.
/// NAN, INF and hexadecimal are refused. A number too large to hold comes out as an infinity, so
/// that the caller's range test reports it.
std::optional<long double> TryStrToFloat(std::string_view text);

/// As TryStrToFloat, but throws EConvertError for a text that it refuses.
long double StrToFloat(std::string_view text);

std::string IntToStr(std::int64_t value);

/// The 32-bit pattern in upper-case digits, with leading zeros up to `digits`.
std::string IntToHex(std::int32_t value, int digits);

/// At most 15 significant digits: positional from 0.0001 to below 1E15, otherwise scientific
/// ("1.5E-7", "1E20"). Both zeros give "0"; the rest are "NAN", "INF" and "-INF".
std::string FloatToStr(double value);
