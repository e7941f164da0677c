#include "tests/support/WindowTest.h"

#include <QThreadPool>

namespace {

struct THostility {
    const char* Name;
    TCondition Condition;
};

class HostileLine : public WindowTest, public testing::WithParamInterface<THostility> {
protected:
    static bool TroubleShows(TCondition condition)
    {
        switch (condition) {
        case TCondition::Gone: return WriteStatus() == "teal: Write Error - <time>";
        case TCondition::Stalled: // a tick is left over, because the worker is stuck in its write
            return AwaitTicks(frmVN->tmrPoll, 1) && !Await([] { return !PollTick; }, 400ms);
        default: return std::ranges::count(MonitorColors(), clSilver) >= 5;
        }
    }
};

/// Qt's painting threads start at any time and hold a descriptor each, so both counts end them.
std::uintmax_t ThreadCount()
{
    QThreadPool::globalInstance()->waitForDone();
    // A listing can skip a thread while another one exits. Two of the links are no threads.
    return std::filesystem::hard_link_count("/proc/self/task") - 2;
}

std::ptrdiff_t DescriptorCount()
{
    QThreadPool::globalInstance()->waitForDone();
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

} // namespace

TEST_P(HostileLine, ShowsNothingFalseAndRecovers)
{
    const TTexts sent = {"11", "22", "33"};
    line.Slave.Set(TTable::HoldingRegisters, 1, {11, 22, 33});
    Paste(frmVN->edtMdLength, "3");
    OpenAndPoll();
    const auto watch =
        QObject::connect(frmVN->vleModbusView->model(), &QAbstractItemModel::dataChanged,
                         [&] { EXPECT_EQ(Values(), sent); });

    line.SetCondition(GetParam().Condition);
    EXPECT_TRUE(Await([] { return TroubleShows(GetParam().Condition); }));
    Choose(frmVN->cbFormat, vfUnsigned); // the window still answers, and redraws
    Click(frmVN->tbClosePort);
    EXPECT_EQ(ReadStatus(), "red: Not connected");
    QObject::disconnect(watch);

    line.SetCondition(TCondition::Sound);
    line.Slave.Set(TTable::HoldingRegisters, 1, {44});
    OpenAndPoll();
    EXPECT_TRUE(AwaitValues({"44", "22", "33"}));
}

INSTANTIATE_TEST_SUITE_P(, HostileLine,
                         testing::Values(THostility{"Noise", TCondition::Noisy},
                                         THostility{"NeverSilent", TCondition::Babbling},
                                         THostility{"StopsReading", TCondition::Stalled},
                                         THostility{"Vanishes", TCondition::Gone}),
                         [](const auto& test) { return test.param.Name; });

using Reopening = WindowTest;

TEST_F(Reopening, LeaksNoThreadAndNoDescriptor)
{
    line.SetCondition(TCondition::Silent);
    const auto cycle = [] {
        Open();
        Click(frmVN->btnMdPoll);
        Click(frmVN->tbClosePort);
    };
    cycle(); // Qt starts some things on first use
    const auto threads = ThreadCount();
    const auto descriptors = DescriptorCount();
    for (int round = 0; round < 50; ++round)
        cycle();
    EXPECT_TRUE(Await([&] { return ThreadCount() <= threads; }));
    EXPECT_EQ(DescriptorCount(), descriptors);
}
