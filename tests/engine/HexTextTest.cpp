/*
 * Checks the conversions between hex text and bytes or numbers, first with tables of odd input and
 * then with random text. The random test also leans on round trips, where a value written as text
 * must read back unchanged.
 */
#include "engine/HexText.h"

#include "platform/NumberText.h"
#include "tests/support/Support.h"

TEST(HexText, ReadsFramesWithAnySeparators)
{
    // Digits pair up across separators, and one left over makes a byte of its own: "1 2 3" gives
    // 12 03. Lower case letters do not count as digits.
    const std::pair<const char*, const char*> cases[] = {
        {"[01][03][00]", "01 03 00"}, {"1 2 3", "12 03"}, {"C5-CD", "C5 CD"}, {"ab", ""}, {"", ""}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(HexTextToBytes(text), Hex(bytes)) << text;

    EXPECT_EQ(FrameToHexText(Hex("01 0A AB")), "[01][0A][AB]");
    EXPECT_EQ(HexTextToBytes(FrameToHexText(TBytes(150, 0xA5))), TBytes(150, 0xA5));
}

TEST(HexText, ReadsNumbers)
{
    // HexToInt refuses a text with a bad character or with five digits. HexToLong keeps what
    // follows the last bad character, so "1G23" gives 0x23 and "0f" gives 0, but it refuses nine
    // digits.
    const std::tuple<const char*, int, int> cases[] = {
        // text, HexToInt, HexToLong
        {"", 0, 0},
        {"FF", 255, 255},
        {"1G23", -1, 0x23},
        {"0f", -1, 0},
        {"12345", -1, 0x12345},
        {"80000000", -1, INT32_MIN},
        {"000000001", -1, -1},
    };
    for (const auto& [text, asInt, asLong] : cases) {
        EXPECT_EQ(HexToInt(text), asInt) << text;
        EXPECT_EQ(HexToLong(text), asLong) << text;
    }
}

TEST(HexText, ParsersSurviveRandomText)
{
    const std::string likely = "0123456789ABCDEFx$+-.eE ";
    std::minstd_rand random(11);
    for (int round = 0; round < 20'000; ++round) {
        // One round in fifty gets a text of up to 1023 characters, the others at most 11.
        std::string text(random() % (round % 50 ? 12 : 1024), ' ');
        for (char& character : text)
            character = random() % 10 ? likely[random() % likely.size()] : char(random());

        const TBytes frame = HexTextToBytes(text);
        ASSERT_LE(frame.size(), (text.size() + 1) / 2);
        ASSERT_EQ(HexTextToBytes(FrameToHexText(frame)), frame);
        HexToInt(text);
        HexToLong(text);
        TryStrToFloat(text);
        const std::int32_t number = TryStrToInt(text).value_or(0);
        // Eight digits carry the sign too: -1 is written as $FFFFFFFF and must come back as -1.
        ASSERT_EQ(StrToInt("$" + IntToHex(number, 8)), number);
    }
}
