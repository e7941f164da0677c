#pragma once

// The calculator's 32-bit pattern to and from text.

#include <QString>

#include <cstdint>
#include <variant>

/// In the order of the "Format" group, which is not that of TValueFormat.
enum TConvFormat : int {
    cvSigned,
    cvUnsigned,
    cvHex,
    cvLong,
    cvLongInversed,
    cvFloat,
    cvFloatInversed,
};

/// The pattern that a text stands for, or the message that says why it stands for none.
using TConvResult = std::variant<std::int32_t, QString>;

TConvResult ParseConvText(const QString& text, TConvFormat format);

/// The 16-bit formats show the low half only.
QString ConvText(std::int32_t pattern, TConvFormat format);
