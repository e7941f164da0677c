/*
 * Checks what the send worker puts on the line, in which order and after what wait. A test raises
 * shared flags such as PollTick and SendOnce, or queues a write, and then follows the worker
 * through the effects it reports to the window. On a silent line no answer ends a wait, so the
 * scan rate, the time-out or a fixed second must. Timed tests return their verdict to
 * SucceedsUndisturbed.
 */
#include "engine/HexText.h"
#include "tests/engine/EngineTest.h"

using testing::ElementsAre;

namespace {

// NextEcho blocks until an echo is reported and cuts off the five characters of "echo ", so "echo
// [AB]" gives "[AB]". Settled counts lost requests too, so that a wait on it also ends when one
// goes astray.
class Send : public EngineTest {
protected:
    /// How many requests have been either answered or lost.
    static int Settled(const TLineLog& log) { return log.Replies + log.Lost; }

    /// The next frame that the send worker reports, as it echoes it.
    std::string NextEcho() { return EffectsUpTo("echo").back().substr(5); }
};

} // namespace

TEST_F(Send, ReportsEachKindOfFrame)
{
    line.SetCondition(TCondition::Silent);
    Connect();
    const auto sendOnce = [&](const char* text) {
        window.FrameBox = text;
        SendOnce = true;
    };

    // Text that is not hex gives an error status and no echo, so the wait has to stop at "write:".
    sendOnce("XYZ");
    EXPECT_THAT(EffectsUpTo("write:"), ElementsAre("write: Write Error - <time>"));
    sendOnce("01 02 03");
    EXPECT_THAT(EffectsUpTo("echo"),
                ElementsAre("write teal", "write: 3 bytes are successfully written - <time>",
                            "monitor aqua [01][02][03]", "echo [01][02][03]"));

    // Slave 17 is 0x11, and address 300 goes out as 299, which is 01 2B. With the monitor off, no
    // monitor line comes between status and echo.
    BeginSearch(17, 300, 1, dtInputRegister);
    MonitorEnabled = false;
    SearchSendNext = true;
    EXPECT_THAT(EffectsUpTo("echo"),
                ElementsAre("search timer on", "write teal",
                            "write: Trying...Slave:17, Function:0x04, Offset:300 - <time>",
                            testing::StartsWith("echo [11][04][01][2B][00][01]")));

    MonitorEnabled = true;
    SetPoll(3, 1, 10);
    PollTick = true;
    EXPECT_THAT(EffectsUpTo("echo"),
                ElementsAre("write teal", "write: Poll frame is successfully sent - <time>",
                            "reply timer on", "monitor blue [01][03][00][00][00][0A][C5][CD]",
                            "echo [01][03][00][00][00][0A][C5][CD]"));
}

TEST_F(Send, TakesDueFramesInOrderOfPriority)
{
    line.SetCondition(TCondition::Silent);
    ConnectPaused();
    BeginSearch(1, 1, 1, dtCoil);
    SetPoll(3, 1, 10);
    QueueWrite({fcWriteSingleRegister, 1, 1, 0x1234});
    // Everything is pending before the paused worker resumes, so the order of the echoes is the
    // worker's own choice: search probe, single frame, write, then poll.
    for (TFlag* flag : {&SearchSendNext, &SendOnce, &SendContinuously, &PollTick})
        *flag = true;
    WriteThread->Resume();

    const std::string probe = "[01][01][00][00][00][01][FD][CA]";
    EXPECT_EQ(NextEcho(), probe);
    EXPECT_EQ(NextEcho(), probe); // sent once from the frame box, where the echo has put it
    // The first tick is used up although no poll has gone out yet, hence the second one.
    EXPECT_FALSE(PollTick);
    PollTick = true;
    // While sending continuously, a write is not echoed.
    EXPECT_EQ(EffectsUpTo("monitor").back(), "monitor blue [01][06][00][00][12][34][84][BD]");
    EXPECT_EQ(NextEcho(), "[01][03][00][00][00][0A][C5][CD]");

    // SendContinuously is still set, so with polling off a tick sends the frame box instead.
    Polling = false;
    window.FrameBox = "AB";
    PollTick = true;
    EXPECT_EQ(NextEcho(), "[AB]");
}

TEST_F(Send, AWriteBetweenTwoPollsIsNotLost)
{
    // At ten bits a byte, 120 registers answer with 245 bytes, which take 1021 ms at 2400 baud.
    // 125 registers make 255 bytes.
    const struct {
        int BaudRate, Registers;
        std::chrono::milliseconds Turnaround, Limit;
    } cases[] = {
        {9600, 10, 80ms, 900ms}, // each answer ends the wait, well before a second is up
        {2400, 120, 2ms, 30s},   // the answer takes longer than that second
        {4800, 125, 2ms, 30s},   // the answer fills a chunk, so no silence has ended it
    };
    for (const auto& test : cases) {
        line.SetTurnaround(test.Turnaround);
        EXPECT_TRUE(SucceedsUndisturbed([&] {
            Connect(test.BaudRate);
            window.Effects.clear();
            const TLineLog before = line.Log();
            SetPoll(3, 1, test.Registers);
            PollTick = true;
            NextEcho();
            QueueWrite({fcWriteSingleRegister, 2, 1, test.Registers});
            PollTick = true;
            // Three requests must be settled: the first poll, the write and the second poll.
            Await([&] { return Settled(line.Log()) == Settled(before) + 3 && AllReported(); });
            Disconnect();

            const TLineLog log = line.Log();
            // Counted from the end, -3 is the first poll and back() the second, so the limit
            // covers both waits around the write.
            return log.Lost == before.Lost &&
                   log.Requests.back().Arrival - log.Requests.end()[-3].Arrival < test.Limit;
        })) << test.BaudRate;
        EXPECT_EQ(line.Slave.Get(TTable::HoldingRegisters, 2, 1)[0], test.Registers);
    }
}

TEST_F(Send, TicksAndStopsAreNotKeptWaiting)
{
    line.SetCondition(TCondition::Silent);
    // Polls may follow each other after 5 ms even though none is answered and the time-out is 99
    // s. The queued write would sit out that time-out, so Disconnect has to cut its wait short.
    PollInterval = 5ms;
    ReplyTimeOut = 99s;
    EXPECT_TRUE(SucceedsUndisturbed([&] {
        Connect();
        SetPoll(3, 1, 1);
        const auto start = TClock::now();
        for (int tick = 0; tick < 3; ++tick) {
            PollTick = true;
            NextEcho();
        }
        QueueWrite({fcWriteSingleRegister, 1, 1, 1}); // which waits for the last poll's answer
        Disconnect();
        return TClock::now() - start < 90ms;
    }));
}

TEST_F(Send, WithNoAnswerAFrameWaitsForTheScanRateOrTheTimeOut)
{
    const auto tick = [] { PollTick = true; };
    const auto once = [] { SendOnce = true; };
    const auto write = [] { QueueWrite({fcWriteSingleRegister, 1, 1, 1}); };
    const auto afterAStop = [](auto command) {
        // The command is captured by value, because the parameter is gone by the time the returned
        // function runs.
        return [command] {
            WriteThread->Stop();
            command();
            WriteThread->Resume();
        };
    };
    // Between two ticks the shorter of scan rate and time-out counts, with the time-out taken as
    // at least a second: 5000 ms and 100 ms give 1000 ms. Where a write is involved, or a tick
    // follows a single frame, the full time-out of 1300 ms applies. A single frame after a tick
    // goes at once, and a tick after a stop waits for the scan rate alone.
    const struct {
        std::function<void()> First, Second;
        std::chrono::milliseconds ScanRate, TimeOut, Wait;
    } cases[] = {
        {tick, tick, 300ms, 5000ms, 300ms},
        {tick, tick, 5000ms, 100ms, 1000ms},
        {once, tick, 300ms, 1300ms, 1300ms},
        {tick, write, 300ms, 1300ms, 1300ms},
        {write, once, 300ms, 1300ms, 1300ms},
        {tick, once, 300ms, 1300ms, 0ms},
        {write, afterAStop(tick), 300ms, 1300ms, 300ms},
        {tick, afterAStop(write), 300ms, 1300ms, 1300ms},
    };
    line.SetCondition(TCondition::Silent);
    window.FrameBox = "AB";
    for (const auto& test : cases) {
        // The loop variable is a reference into the array, so the difference is the index of the
        // case.
        SCOPED_TRACE(&test - cases);
        PollInterval = test.ScanRate;
        ReplyTimeOut = test.TimeOut;
        EXPECT_TRUE(SucceedsUndisturbed([&] {
            Connect();
            SendContinuously = true;
            const auto start = TClock::now();
            for (const auto& command : {test.First, test.Second}) {
                command();
                // Waits for the monitor line, because a write is not echoed while sending
                // continuously.
                EffectsUpTo("monitor");
            }
            const auto wait = TClock::now() - start;
            Disconnect();
            // The lower bound must hold in each run, since a busy machine can lengthen a wait but
            // not shorten it. The upper bound can suffer from that, so it is the returned verdict.
            EXPECT_GE(wait, test.Wait);
            return wait < test.Wait + 90ms;
        }));
    }
}

TEST_F(Send, AContinuousFrameThatOutlastsTheScanRateIsStillAnswered)
{
    PollInterval = 300ms;
    TBytes frame = Hex("01 10 00 00 00 14 28"); // zeros for 20 registers
    // Seven header bytes and 0x28 = 40 data bytes make 47; the CRC brings the frame to 49.
    frame.resize(47);
    window.FrameBox = FrameToHexText(frame) + FrameToHexText(CRCBytes(frame));
    EXPECT_TRUE(SucceedsUndisturbed([&] {
        Connect(1200); // 49 bytes take 408 ms
        const TLineLog before = line.Log();
        SendContinuously = true;
        for (int tick = 0; tick < 2; ++tick) {
            PollTick = true;
            NextEcho();
        }
        // A loss ends the wait as well, so that a disturbed run is noticed without waiting for a
        // second reply that cannot come.
        Await([&] {
            return line.Log().Lost > before.Lost || line.Log().Replies == before.Replies + 2;
        });
        Disconnect();
        return line.Log().Lost == before.Lost;
    }));
}

TEST_F(Send, APollHearsOutALateReplyButNotALineThatNeverFallsSilent)
{
    Connect(9600);
    SetPoll(3, 1, 1);
    EXPECT_TRUE(SucceedsUndisturbed([&] {
        const TLineLog before = line.Log();
        const auto bytes = BytesRead.load();
        line.Inject(TBytes(200, 0x55));
        // Once the first bytes are in, the rest of the 200 are still arriving: at 9600 baud they
        // take about 208 ms. A poll sent now, without hearing them out, would collide with them.
        Await([&] { return BytesRead > bytes; });
        PollTick = true;
        Await([&] { return Settled(line.Log()) == Settled(before) + 2 && AllReported(); });
        return line.Log().Collisions == before.Collisions;
    }));

    // At 99 s neither setting can be what lets the four polls out.
    PollInterval = ReplyTimeOut = 99s;
    line.SetCondition(TCondition::Babbling);
    const std::size_t before = RequestsOn(line).size();
    EXPECT_TRUE(Await([&] {
        // Each poll uses up its tick, so the tick is raised again at every check.
        PollTick = true;
        return RequestsOn(line).size() >= before + 4;
    }));
}

TEST_F(Send, AWriteWaitsASecondForAnAnswerAndAnOlderChunkIsNone)
{
    line.SetCondition(TCondition::Silent);
    ConnectPaused();
    SetPoll(3, 1, 10);
    TClock::time_point start;
    {
        // The receive worker cannot finish this chunk until after the frame has gone out.
        const TMonitorLock lock;
        const auto before = BytesRead.load();
        line.Inject(Hex("01 02"));
        // Both bytes must have been read before the frame goes out, or the chunk would not be
        // older than the frame.
        ASSERT_TRUE(Await([&] { return BytesRead == before + 2; }));
        start = TClock::now();
        window.FrameBox = "AB";
        SendOnce = true;
        WriteThread->Resume();
        // The echo comes after the monitor line, so under the lock only the status is awaited.
        EffectsUpTo("write:");
    }
    NextEcho();
    QueueWrite({fcWriteSingleRegister, 1, 1, 1});
    NextEcho();
    // Had the old chunk passed for an answer, the write would have followed at once. The poll then
    // waits another second for the write's answer, which makes two.
    EXPECT_GE(TClock::now() - start, 1s);

    PollTick = true;
    NextEcho();
    EXPECT_GE(TClock::now() - start, 2s);
}

TEST_F(Send, APausedWorkerEndsWithoutSendingWhatIsPending)
{
    ConnectPaused();
    QueueWrite({fcWriteSingleRegister, 1, 1, 1});
    Disconnect();
    // Ending drops the queued write instead of keeping it for the next connection.
    EXPECT_FALSE(WritePending);
    EXPECT_EQ(window.Effects, TEffects());
}

TEST_F(Send, StoppingAnswersAWorkerThatWaitsForTheFrameText)
{
    Connect();
    window.FrameBox = "AB";
    SendOnce = true;
    // The empty work function leaves the window's queue alone, so the worker is still waiting for
    // the text when Disconnect is called.
    ASSERT_TRUE(WorkUntil([&] { return window.Wakes > 0; }, [] {}));
    Disconnect();
    EXPECT_THAT(window.Effects, testing::Contains("echo [AB]"));
}

TEST_F(Send, EndsAtOnceWithoutAPortRecord)
{
    SerialPort.reset();
    SendOnce = true;
    TWrite worker(false);
    // Returns only because the worker ends by itself; nothing here tells it to stop.
    worker.WaitFor();
    EXPECT_TRUE(StopWrite);
    EXPECT_EQ(window.Wakes, 0);
}
