#pragma once

#include "console/Program.h"
#include "engine/Serialclasses.h"
#include "engine/Values.h"
#include "tests/desktop/Driver.h"
#include "tests/support/Support.h"

using TTexts = std::vector<std::string>;

/// Failed expectations show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

/// The whole program as it stands after its start, with a bench line on COM1. Message boxes are
/// written down and dismissed; one that no test takes with Boxes fails the test.
class WindowTest : public testing::Test, public QObject {
protected:
    WindowTest();
    ~WindowTest() override;

    /// Ends the program and starts it anew.
    void Restart();

    /// "caption: text" for each message box since the last call.
    TTexts Boxes() { return std::exchange(boxes, {}); }

    /// A status line as "colour: text", with "<time>" in place of the time.
    static std::string ReadStatus();
    static std::string WriteStatus();
    static testing::AssertionResult AwaitReadStatus(const std::string& status);
    static std::string FontColor(const QWidget* control);

    static TTexts Keys();
    static TTexts Values();
    static testing::AssertionResult AwaitValues(const TTexts& values);

    /// The names of the enabled buttons, among those that the command states govern.
    static std::string EnabledButtons();

    /// Opens the port, with the fastest scan rates set.
    static void Open();

    /// Opens the port and polls until the first valid reply.
    static void OpenAndPoll();

    bool AwaitRequests(std::size_t count) const;

    static constexpr char Valid[] = "teal: Valid Response is received - <time>";
    static constexpr char Timeout[] = "red: Timeout - <time>";
    static constexpr char ClosedButtons[] = "tbOpenPort";
    static constexpr char IdleButtons[] =
        "tbClosePort btnMdPoll tbStartPoll btnSend btnSndCnt btnStartFA tbFA";
    static constexpr char SendingButtons[] = "tbClosePort btnMdStop tbStopPoll btnStpCntSnd";

    TLine line;

    /// If set, runs while each message box shows.
    std::function<void()> underBox;

private:
    bool eventFilter(QObject* object, QEvent* event) override;

    TTexts boxes;
    std::optional<TProgram> program;
};
