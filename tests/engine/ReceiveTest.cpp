/*
 * Feeds chunks to the receive worker and compares the exact list of window effects that each one
 * causes. What a chunk means depends on the engine's state: with a poll set it is judged as a
 * reply, during a search it answers the current probe, and otherwise it is just a received frame.
 * Since the monitor line comes last for a chunk, it serves as the mark that the chunk has been
 * dealt with.
 */
#include "engine/HexText.h"
#include "engine/Search.h"
#include "tests/engine/EngineTest.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// The receive worker alone: the send worker is paused, and the chunks come unasked.
class Receive : public EngineTest {
protected:
    Receive() { ConnectPaused(); }

    /// The chunk's effects, with the bytes left off the monitor line that ends them.
    TEffects EffectsOf(const TBytes& chunk)
    {
        line.Inject(chunk);
        TEffects effects = EffectsUpTo("monitor");
        // The monitor line ends in the bytes, as in "monitor red [01][83]". They are compared here
        // and then cut off together with the space, which leaves "monitor red" for the tests to
        // match.
        const std::size_t bytes = effects.back().find(" [");
        EXPECT_EQ(effects.back().substr(bytes + 1), FrameToHexText(chunk));
        effects.back().erase(bytes);
        return effects;
    }
};

// What a chunk causes when it is not judged at all: black, and no timer is touched.
const TEffects PlainFrame = {"read black", "read: A frame is received - <time>", "monitor black"};

} // namespace

TEST_F(Receive, AValidReplyReplacesOnlyItsOwnBytes)
{
    // The request is noted by hand, because the paused send worker does not send it.
    const auto poll = [](int quantity) {
        SetPoll(3, 1, quantity);
        NoteRequest(PollFrameOf(*ModbusRequest));
    };
    poll(2);
    EffectsOf(WithCRC("01 03 04 11 22 33 44"));
    poll(1);
    EXPECT_THAT(EffectsOf(WithCRC("01 03 02 55 66")),
                ElementsAre("reply timer off", "read teal",
                            "read: Valid Response is received - <time>", "redraw",
                            "monitor black"));
    // The second reply has two data bytes, so 33 44 from the first one stay, and the rest of the
    // buffer is still zero.
    EXPECT_EQ(*ValueBuffer, (TValueBuffer{0x55, 0x66, 0x33, 0x44}));
}

TEST_F(Receive, AnExceptionIsRedAndStopsTheReplyTimer)
{
    SetPoll(3, 1, 1);
    const std::pair<std::string, std::string> named[] = {
        {"01", "Illegal Function"},
        {"02", "Illegal Data Address"},
        {"03", "Illegal Data Value"},
        {"04", "Slave Device Failure"},
        {"05", "Acknowledge"},
        {"06", "Slave Device Busy"},
        {"08", "Memory Parity Error"},
        {"0A", "Gateway Path Unavailable"},
        {"0B", "Gateway Target Device Failed to Respond"},
    };
    for (const auto& [code, name] : named) {
        EXPECT_THAT(EffectsOf(WithCRC("01 83 " + code)),
                    ElementsAre("reply timer off", "read red",
                                "read: Exception : " + name + "! - <time>", "monitor red"));
    }
    // Codes without a name still count as exceptions: the timer stops and the colour is red, but
    // no status text is set.
    for (const std::string code : {"07", "00", "33", "FF"}) {
        EXPECT_THAT(EffectsOf(WithCRC("01 83 " + code)),
                    ElementsAre("reply timer off", "read red", "monitor red"));
    }
}

TEST_F(Receive, ADiscardedFrameIsSilverAndChangesNothing)
{
    SetPoll(3, 1, 1);
    const std::string discarded = "Discarded frame : Includes ";
    // The first chunk brings its own CRC, which does not fit. The others get a true one, so that
    // they reach the later checks.
    const std::pair<TBytes, std::string> cases[] = {
        {Hex("01 03 02 00 2B 39 9B"), "Error : CRC error in received frame!"},
        {WithCRC("02 03 02 00 2A"), discarded + "unexpected slave ID!"},
        {WithCRC("01 04 02 00 2A"), discarded + "invalid function code!"},
        {WithCRC("01 03 04 00 2A 00 01"), discarded + "unexpected byte count!"},
        {WithCRC("01 03 02 00 2A 00"), discarded + "value field that is longer than expected!"},
    };
    for (const auto& [chunk, text] : cases) {
        // No "reply timer off" appears here: a discarded frame does not count as the answer, so
        // the wait for the real one goes on.
        EXPECT_THAT(EffectsOf(chunk),
                    ElementsAre("read silver", "read: " + text + " - <time>", "monitor silver"));
    }
    EXPECT_EQ(*ValueBuffer, TValueBuffer{});
}

TEST_F(Receive, WithTheMonitorOffOnlyTheStatusLineTells)
{
    MonitorEnabled = false;
    line.Inject(Hex("01"));
    EffectsUpTo("read: A frame is received");
    Disconnect();
    // The status line has already been taken, so anything found here would be an extra effect,
    // such as a monitor line.
    EXPECT_EQ(window.Effects, TEffects());
}

TEST_F(Receive, ASearchIgnoresChunksBeforeItsFirstProbe)
{
    BeginSearch(1, 1, 1, dtAny); // leaves a probe behind, as an earlier search does
    StartSearch(1, 1, 1, dtAny);
    // Both chunks would fit the probe left behind, one as a success and one as an exception. They
    // must neither end the new search nor move it on.
    EXPECT_EQ(EffectsOf(WithCRC("01 03 02 00 2A")), PlainFrame);
    EXPECT_EQ(EffectsOf(WithCRC("01 83 02")), PlainFrame);
    EXPECT_EQ(AddressSearch->SearchState, ssStart);
    EXPECT_TRUE(Searching);
    EXPECT_FALSE(SearchSendNext);
}

TEST_F(Receive, RepliesDriveASearchToItsEnd)
{
    // The search starts at slave 1 and address 1 and moves in steps of 10 addresses. A reply from
    // the wrong slave makes it go on to slave 2.
    BeginSearch(1, 1, 10, dtCoil);
    EXPECT_THAT(EffectsOf(WithCRC("09 01 01 00")),
                ElementsAre("search timer off", "read red", "monitor red"));
    EXPECT_TRUE(SearchSendNext);
    // The reply already fits the new probe, but while SearchSendNext is set that probe is still
    // waiting to be sent, so nothing can have answered it.
    EXPECT_EQ(EffectsOf(WithCRC("02 81 02")), PlainFrame); // that probe has not gone out yet

    SearchSendNext = false; // as the send worker takes it
    EXPECT_THAT(EffectsOf(WithCRC("02 81 02")),
                ElementsAre("search timer off", "read red",
                            StartsWith("read: Exception : Illegal Data Address!"), "monitor red"));
    // An illegal address keeps the slave and adds the step: 1 + 10 is address 11, which is 00 0A
    // on the wire.
    EXPECT_EQ(PollFrameOf(AddressSearch->ProbeRequest), WithCRC("02 01 00 0A 00 01"));

    SearchSendNext = false;
    // An illegal function leaves this coil search nothing more to try, so it ends without a
    // success and asks for no further probe.
    EXPECT_THAT(EffectsOf(WithCRC("02 81 01")),
                ElementsAre("search timer off", "read red",
                            StartsWith("read: Exception : Illegal Function!"),
                            "read: Failed to find a successfull address...", "search ended",
                            "monitor red"));
    EXPECT_FALSE(Searching);
    EXPECT_FALSE(SearchSendNext);
}
