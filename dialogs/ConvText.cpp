#include "dialogs/ConvText.h"

#include "engine/HexText.h"
#include "engine/Values.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {

TConvResult ParseWord(const QString& text, int lowest, int highest, const char* outOfRange)
{
    const auto number = TryStrToInt(text.toStdString());
    if (!number)
        return "Not a valid signed integer number!";
    if (*number < lowest || *number > highest)
        return outOfRange;
    return *number & 0xFFFF;
}

TConvResult ParseLong(const QString& text)
{
    if (const auto number = TryStrToInt(text.toStdString()))
        return *number;
    return "Not a valid long integer number!";
}

TConvResult ParseFloat(const QString& text)
{
    const auto number = TryStrToFloat(text.toStdString());
    if (!number)
        return "Not a valid float number!";

    // The limit is tested after rounding, which puts 1E30 itself just beyond it.
    const auto single = static_cast<float>(*number);
    if (std::abs(double{single}) > 1e30)
        return "Not in float value range!";
    return FloatToLongBits(single);
}

TConvResult Inversed(TConvResult result)
{
    if (auto* pattern = std::get_if<std::int32_t>(&result))
        *pattern = LongInverse(*pattern);
    return result;
}

std::string Render(std::int32_t pattern, TConvFormat format)
{
    switch (format) {
    case cvSigned: return IntToStr(static_cast<std::int16_t>(pattern));
    case cvUnsigned: return IntToStr(static_cast<std::uint16_t>(pattern));
    case cvHex: return IntToHex(pattern, 8);
    case cvLong: return IntToStr(pattern);
    case cvLongInversed: return IntToStr(LongInverse(pattern));
    case cvFloat: return FloatToStr(LongBitsToFloat(pattern));
    case cvFloatInversed: return FloatToStr(LongBitsToFloatInverse(pattern));
    }
    return {};
}

} // namespace

TConvResult ParseConvText(const QString& text, TConvFormat format)
{
    switch (format) {
    case cvSigned:
        return ParseWord(text, INT16_MIN, INT16_MAX, "Not in signed integer value range!");
    case cvUnsigned: return ParseWord(text, 0, UINT16_MAX, "Not in unsigned integer value range!");
    case cvHex: return HexToLong(text.toLatin1().toStdString()); // one byte for each character
    case cvLong: return ParseLong(text);
    case cvLongInversed: return Inversed(ParseLong(text));
    case cvFloat: return ParseFloat(text);
    case cvFloatInversed: return Inversed(ParseFloat(text));
    }
    return {};
}

QString ConvText(std::int32_t pattern, TConvFormat format)
{
    return QString::fromStdString(Render(pattern, format));
}
