/*
 * Checks the conversion of numbers to text and back, and of port names to device paths. The Try
 * functions give nullopt for text they refuse, where StrToInt and StrToFloat throw an
 * EConvertError that quotes it. Floats and times follow the process's locale, so one test switches
 * it and the others expect a decimal point.
 */
#include "platform/NumberText.h"
#include "platform/PortNames.h"
#include "platform/TimeText.h"
#include "tests/support/CommaLocale.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>

using testing::MatchesRegex;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(NumberText, ReadsWholeNumbers)
{
    // Hex may use all 32 bits, so 0xFFFFFFFF is -1, while decimal text ends at 2147483647. A
    // leading zero does not mean octal: 010 is ten.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"0", 0},
        {"  12", 12},
        {"+7", 7},
        {"-007", -7},
        {"2147483647", INT32_MAX},
        {"$ff", 255},
        {"x1F", 31},
        {"X10", 16},
        {"0x8000", 32768},
        {"-2147483648", INT32_MIN},
        {" 0Xa", 10},
        {"010", 10},
        {"0xFFFFFFFF", -1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TryStrToInt(text), value) << text;

    // Blanks may lead but not follow, and a sign does not go with hex.
    for (const char* text : {"", " ", "-", "1 ", "2x", "1.0", "+-1", "--1", "- 1", "-0x1", "0x-1",
                             "0x", "$", "FF", "2147483648", "-2147483649", "0x100000000"})
        EXPECT_EQ(TryStrToInt(text), std::nullopt) << text;

    EXPECT_THAT([] { StrToInt("abc"); },
                ThrowsMessage<EConvertError>(StrEq("'abc' is not a valid integer value")));
}

TEST(NumberText, ReadsDecimalFloatsOnly)
{
    // Too large a number becomes infinity and too small a one zero; neither is refused.
    const std::pair<const char*, long double> cases[] = {
        {"1.5", 1.5L},    {" -.25 ", -0.25L},     {"3.", 3.0L},       {"+1E3", 1000.0L},
        {"25e-2", 0.25L}, {"1e99999", HUGE_VALL}, {"1e-99999", 0.0L},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TryStrToFloat(text), value) << text;

    // The C library's strtold would take NAN, INF and hex floats, so these must be turned away
    // separately.
    for (const char* text : {"", ".", "-", "e5", "1e", "1e+", "1,5", "1.2.3", "1 2", "NAN", "INF",
                             "-inf", "0x10", "0x1p3"})
        EXPECT_EQ(TryStrToFloat(text), std::nullopt) << text;

    EXPECT_THAT([] { StrToFloat("abc"); },
                ThrowsMessage<EConvertError>(StrEq("'abc' is not a valid floating point value")));
}

TEST(NumberText, WritesFloatsWithFifteenDigits)
{
    // Bit patterns fix the exact float. 0x3F8CCCCD is the float nearest to 1.1, and 15 digits show
    // its error. Values below 0.0001 switch to an exponent, and minus zero loses its sign.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0x3F800000, "1"},
        {0x42C80000, "100"},
        {0x3F8CCCCD, "1.10000002384186"},
        {0xC0490FDB, "-3.14159274101257"},
        {0x3A83126F, "0.00100000004749745"},
        {0x38E6AFCD, "0.000110000000859145"},
        {0x38D1B717, "9.99999974737875E-5"},
        {0x58635FA9, "999999986991104"},
        {0x60AD78EC, "1.00000002004088E20"},
        {0x00000001, "1.40129846432482E-45"},
        {0x80000000, "0"},
        {0x7F800001, "NAN"},
        {0xFFC00000, "NAN"},
        {0x7F800000, "INF"},
        {0xFF800000, "-INF"},
    };
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(FloatToStr(std::bit_cast<float>(pattern)), text);
    // Rounding to 15 digits carries into a sixteenth place, which calls for an exponent.
    EXPECT_EQ(FloatToStr(999999999999999.9), "1E15");
}

TEST(NumberText, FollowsTheUsersLocale)
{
    const TCommaLocale locale;
    EXPECT_EQ(FloatToStr(-1234.5), "-1234,5");
    EXPECT_EQ(FloatToStr(1.5e-7), "1,5E-7");
    EXPECT_EQ(TryStrToFloat("1,5e1"), 15.0L);
    EXPECT_EQ(TryStrToFloat("1.5"), std::nullopt);
    EXPECT_THAT(CurrentTimeText(), MatchesRegex("[0-2][0-9][.][0-5][0-9][.][0-6][0-9]"));
}

TEST(PortNames, StandForDevicesUnlessPointedElsewhere)
{
    const std::pair<const char*, const char*> cases[] = {
        {"COM4", "/dev/ttyUSB3"},
        {"COM5", "/dev/ttyACM0"},
        {"COM7", "/dev/ttyS0"},
        {"COM10", "/dev/ttyS3"},
    };
    for (const auto& [name, device] : cases) {
        // A variable set by the user would replace the device and spoil the comparison.
        unsetenv((std::string("TOLVEX_") + name).c_str());
        EXPECT_EQ(DeviceOfPort(name), device);
    }

    setenv("TOLVEX_COM6", "/dev/elsewhere", 1);
    // A variable can redirect a known port but not add one: COM11 is still refused below.
    setenv("TOLVEX_COM11", "/dev/elsewhere", 1);
    EXPECT_EQ(DeviceOfPort("COM6"), "/dev/elsewhere");
    for (const char* name : {"COM11", "COM0", "COM01", "", "/dev/null"})
        EXPECT_EQ(DeviceOfPort(name), std::nullopt) << name;
}
