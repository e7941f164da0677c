// One request at a time: the whole program, on lines and slaves that are slow for its scan rate.

#include "tests/support/WindowTest.h"

namespace {

struct TSetting {
    const char* Name;
    int BaudRate, Registers, ScanRate;
    int TimeOut = 1000;
    std::chrono::milliseconds Turnaround = 2ms;
};

void OpenWith(TLine& line, const TSetting& setting)
{
    line.SetTurnaround(setting.Turnaround);
    Paste(frmInitialParameters->cbBaudRate, QString::number(setting.BaudRate));
    Paste(frmInitialParameters->edtTimeOut, QString::number(setting.TimeOut));
    Paste(frmVN->edtMdLength, QString::number(setting.Registers));
    Paste(frmVN->edtScanRate, QString::number(setting.ScanRate));
    Click(frmVN->tbOpenPort);
}

void Tick()
{
    emit frmVN->tmrPoll->Timer();
}

/// Returns just after a request has gone out, which is the worst moment for another.
void AwaitNextRequest(const TLine& line)
{
    const std::size_t before = line.Log().Requests.size();
    EXPECT_TRUE(Await([&] { return line.Log().Requests.size() > before; }));
}

/// Polls, with a tick, a restart and a write that each come on the heels of a request.
void CrowdThePoll(const TLine& line)
{
    Click(frmVN->btnMdPoll);
    Tick();
    AwaitNextRequest(line);
    Tick();
    AwaitNextRequest(line);
    Click(frmVN->btnMdStop);
    Tick();
    Click(frmVN->btnMdPoll);
    AwaitNextRequest(line);

    DoubleClickCell(0);
    Type(frmWriteValue->edtValue, "7");
    Click(frmWriteValue->Button2);
    Tick();
    AwaitNextRequest(line);
    AwaitNextRequest(line);
    Tick();
    EXPECT_TRUE(Await([] { return frmVN->vleModbusView->Value(0) == "7"; }));
}

class HalfDuplex : public WindowTest, public testing::WithParamInterface<TSetting> {};

} // namespace

TEST_P(HalfDuplex, NoRequestMeetsAReply)
{
    // A run that the bench itself has spoilt by tearing a reply is made again.
    for (;; Restart()) {
        TLine slow;
        OpenWith(slow, GetParam());
        CrowdThePoll(slow);
        Click(frmVN->tbClosePort);
        const TLineLog log = slow.Log();
        const auto discarded = std::ranges::count(MonitorColors(), clSilver);
        if (log.Stutters > 0 && (log.Lost > 0 || discarded != 1))
            continue;

        EXPECT_EQ(log.Collisions, 0);
        EXPECT_EQ(log.Lost, 0);
        EXPECT_EQ(discarded, 1); // the write's own reply
        return;
    }
}

INSTANTIATE_TEST_SUITE_P(, HalfDuplex,
                         testing::Values(TSetting{"ShortReply", 9600, 10, 300},
                                         TSetting{"LongReply", 9600, 60, 300},
                                         TSetting{"ReplyFillsThePeriod", 9600, 124, 300},
                                         TSetting{"ReplyOutlastsThePeriod", 1200, 60, 1000},
                                         TSetting{"SlowSlave", 9600, 10, 2000, 3000, 1300ms}),
                         [](const auto& test) { return test.param.Name; });
