/*
 * Tests the number conversions twice: ParseConvText and ConvText directly with a table, and the
 * dialog through its widgets. The dialog keeps a 32-bit pattern, shown in hex in Label1, of which
 * edtValue is one reading in the chosen format; lblConv holds the message when a text cannot be
 * read. Tests switch the format or edit the text and then compare the pattern and the message
 * through Result().
 */
#include "tests/support/CommaLocale.h"
#include "tests/support/WindowTest.h"

namespace {

class Conversions : public WindowTest {
protected:
    Conversions() { Click(frmVN->tbConversions); }

    /// Selects the format and gives the text that the dialog then shows.
    static QString SwitchTo(TConvFormat format)
    {
        // Relies on the radio buttons being created in the order of TConvFormat.
        Click(frmConvert->rdOperation->findChildren<QRadioButton*>().at(format));
        return frmConvert->edtValue->text();
    }

    /// The pattern, and the message if there is one.
    static QString Result()
    {
        return (frmConvert->Label1->text() + " " + frmConvert->lblConv->text()).trimmed();
    }
};

} // namespace

TEST(ConvText, ReadsEachFormatOrSaysWhyNot)
{
    // The 16-bit formats fill the low half alone, so -32768 gives 00008000. The inversed ones swap
    // the two words: 1.5 is 3FC00000 and becomes 00003FC0. In hex a foreign character drops what
    // stands before it, as 12G4 gives 4, and a ninth digit gives FFFFFFFF.
    const std::tuple<TConvFormat, const char*, const char*> cases[] = {
        {cvSigned, "-32768", "00008000"},
        {cvSigned, "32768", "Not in signed integer value range!"},
        {cvSigned, "-", "Not a valid signed integer number!"},
        {cvUnsigned, "65535", "0000FFFF"},
        {cvUnsigned, "65536", "Not in unsigned integer value range!"},
        {cvUnsigned, "-1", "Not in unsigned integer value range!"},
        {cvUnsigned, "", "Not a valid signed integer number!"},
        {cvHex, "", "00000000"},
        {cvHex, "12G4", "00000004"},
        {cvHex, "ÄÄÄÄÄ1F", "0000001F"},
        {cvHex, "000000001", "FFFFFFFF"},
        {cvLong, "-2147483648", "80000000"},
        {cvLong, "2147483648", "Not a valid long integer number!"},
        {cvLongInversed, "1", "00010000"},
        {cvLongInversed, "", "Not a valid long integer number!"},
        {cvFloat, "0.1", "3DCCCCCD"},
        {cvFloat, "9.99999939E29", "7149F2C9"},
        {cvFloat, "1E30", "Not in float value range!"},
        {cvFloat, "INF", "Not a valid float number!"},
        {cvFloatInversed, "1.5", "00003FC0"},
        {cvFloatInversed, "-1E9999", "Not in float value range!"},
    };
    for (const auto& [format, text, expected] : cases) {
        const TConvResult result = ParseConvText(text, format);
        // The result holds either the pattern or a message; a null pointer here means the message.
        const auto* pattern = std::get_if<std::int32_t>(&result);
        EXPECT_EQ(pattern ? ConvText(*pattern, cvHex) : std::get<QString>(result), expected)
            << text;
    }
}

TEST_F(Conversions, ASwitchRewritesTheTextAndKeepsThePattern)
{
    Type(frmConvert->edtValue, "-1");
    // These are readings of the one pattern 0000FFFF. With its words swapped it is FFFF0000, which
    // is -65536 as a long and not a number as a float; unswapped it is a tiny float.
    const std::pair<TConvFormat, const char*> cases[] = {
        {cvUnsigned, "65535"},      {cvHex, "0000FFFF"},      {cvLong, "65535"},
        {cvLongInversed, "-65536"}, {cvFloatInversed, "NAN"}, {cvFloat, "9.18340948595269E-41"},
        {cvSigned, "-1"},
    };
    for (const auto& [format, text] : cases) {
        EXPECT_EQ(SwitchTo(format), text);
        EXPECT_EQ(Result(), "0000FFFF");
        EXPECT_EQ(frmConvert->focusWidget(), frmConvert->edtValue);
    }
}

TEST_F(Conversions, WorkFromTheKeyboard)
{
    // Focus moves by key need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmConvert));
    const auto focusAfter = [](Qt::Key key) {
        QTest::keyClick(frmConvert->focusWidget(), key);
        QApplication::processEvents();
        return frmConvert->focusWidget()->objectName();
    };
    for (const char* next : {"Button1", "edtValue", "Button2", "rbSigned"})
        EXPECT_EQ(focusAfter(Qt::Key_Tab), next);
    // The arrow key chooses the next radio button, and that choice sends the focus on to the edit.
    EXPECT_EQ(focusAfter(Qt::Key_Down), "edtValue");
    EXPECT_TRUE(frmConvert->rbUnsigned->isChecked());
}

TEST_F(Conversions, AMessageStaysUntilTheNextEditThatIsParsed)
{
    EXPECT_EQ(SwitchTo(cvLong), "0"); // the same text again must not swallow the next edit
    Paste(frmConvert->edtValue, "65536");
    EXPECT_EQ(Result(), "00010000");
    QTest::keyClicks(frmConvert->edtValue, "z");
    EXPECT_EQ(SwitchTo(cvSigned), "0");
    Click(frmConvert->Button2); // the text already reads 0
    // Setting the same text is no edit, so nothing was parsed and the old message stands. In hex,
    // below, the button does change the text, which clears it.
    EXPECT_EQ(Result(), "00010000 Not a valid long integer number!");

    SwitchTo(cvHex);
    Click(frmConvert->Button2);
    EXPECT_EQ(Result(), "00000000");
}

TEST_F(Conversions, UseTheDecimalCommaOfTheLocale)
{
    const TCommaLocale locale;
    SwitchTo(cvFloat);
    Type(frmConvert->edtValue, "1.5");
    // The pattern is that of the 1 typed first; the point made the text unreadable and left the
    // pattern alone.
    EXPECT_EQ(Result(), "3F800000 Not a valid float number!");
    Type(frmConvert->edtValue, "-1,5e0");
    EXPECT_EQ(SwitchTo(cvHex), "BFC00000");
    EXPECT_EQ(SwitchTo(cvFloat), "-1,5");

    // The form reads from right to left, but the minus stays in front of the number.
    EXPECT_TRUE(frmConvert->isRightToLeft());
    EXPECT_TRUE(frmConvert->edtValue->isLeftToRight());
}
