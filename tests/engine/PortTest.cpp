/*
 * Drives the serial port functions over the bench line and looks at the result from the line's
 * side, through its termios settings, its unread bytes and the requests it has logged. The first
 * tests cover opening: settings, exclusive use and the different failures. The later ones cover
 * when a read or a write ends, which is by silence, by a full chunk or by a stop flag. Tests that
 * depend on short pauses run inside SucceedsUndisturbed, so each attempt has to set up its own
 * starting state.
 */
#include "tests/engine/EngineTest.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <fstream>
#include <future>
#include <numeric>

namespace {

class Port : public EngineTest {
protected:
    ~Port() override
    {
        // No workers run in these tests, so the base class does not close the port. Tests that
        // have closed it themselves, or never got it open, are passed over.
        if (SerialPort->PortHandle > 0)
            ClosePort(*SerialPort);
    }

    static TOpenResult Open(const char* name = "COM1", int baudRate = 57600)
    {
        return OpenPort(*SerialPort, name, baudRate, 8, 0, 1);
    }

    /// Lets the line deliver the bytes before anything is read.
    void Arrive(const TBytes& bytes)
    {
        line.Inject(bytes);
        // The count must match exactly, so nothing may be left unread from before.
        ASSERT_TRUE(Await([&] { return UnreadByteCount(line.PortSide()) == bytes.size(); }));
    }

    static TBytes Read()
    {
        const std::size_t length = ReadPort(*SerialPort);
        const std::uint8_t* buffer = SerialPort->ReceiveBuffer.data();
        // A zero follows the chunk, so the buffer needs room for one byte more than the longest
        // chunk.
        EXPECT_EQ(buffer[length], 0);
        return {buffer, buffer + length};
    }

    termios Settings()
    {
        termios settings{};
        tcgetattr(line.PortSide(), &settings);
        return settings;
    }
};

} // namespace

TEST_F(Port, FallsBackFromSettingsThatItDoesNotOffer)
{
    // An unknown value falls back by itself to 9600 baud, 8 data bits, no parity or one stop bit.
    // The 258 would be 2 if it were cut to a byte, yet it must not turn into two stop bits.
    const struct {
        int BaudRate, DataBits, Parity, StopBits;
        DCB InForce;
        speed_t Speed;
    } cases[] = {
        {57600, 7, 1, 2, {57600, 7, EVENPARITY, TWOSTOPBITS}, B57600},
        {1200, 8, 2, 1, {1200, 8, ODDPARITY, ONESTOPBIT}, B1200},
        {1200, 8, 2, 1, {1200, 8, ODDPARITY, ONESTOPBIT}, B1200}, // with nothing left to change
        {115200, 5, -1, 258, {9600, 8, NOPARITY, ONESTOPBIT}, B9600},
    };
    for (const auto& [baudRate, dataBits, parity, stopBits, inForce, speed] : cases) {
        TSerialPort port{};
        ASSERT_EQ(OpenPort(port, "COM1", baudRate, dataBits, parity, stopBits), opOpened);
        const termios settings = Settings();
        EXPECT_EQ(port.CommState, inForce);
        EXPECT_EQ(cfgetospeed(&settings), speed);
        EXPECT_EQ((settings.c_cflag & CSTOPB) != 0, stopBits == 2);
        ClosePort(port);
    }
}

TEST_F(Port, PassesEveryByteWhateverStateItWasFoundIn)
{
    termios found = Settings();
    // Each of these would alter or hold back bytes if it stayed on: IXON swallows 11 and 13,
    // ISTRIP clears the top bit, and a VMIN of 200 makes a read wait for 200 bytes. TCOOFF below
    // also halts the output. Only the hardware handshake is expected to survive the opening.
    found.c_iflag |= IXON | IXOFF | IXANY | IUCLC | ISTRIP | INLCR | IGNCR | PARMRK;
    found.c_oflag |= OPOST | OLCUC | OCRNL;
    found.c_cflag |= CRTSCTS;
    found.c_cc[VMIN] = 200;
    tcsetattr(line.PortSide(), TCSANOW, &found);
    tcflow(line.PortSide(), TCOOFF);
    ASSERT_EQ(Open(), opOpened);
    EXPECT_TRUE(Settings().c_cflag & CRTSCTS);

    TBytes all(256);
    std::iota(all.begin(), all.end(), 0);
    Arrive(all);
    EXPECT_EQ(Read(), TBytes(all.begin(), all.end() - 1)); // a chunk has at most 255 bytes
    EXPECT_EQ(Read(), Hex("FF"));

    EXPECT_EQ(WritePort(*SerialPort, all), all.size());
    ASSERT_TRUE(Await([&] { return !RequestsOn(line).empty(); }));
    EXPECT_EQ(RequestsOn(line), std::vector<TBytes>{all}); // and no echo before it
}

TEST_F(Port, IsExclusiveUntilClosed)
{
    TSerialPort holder{};
    ASSERT_EQ(OpenPort(holder, "COM1", 9600, 8, 0, 1), opOpened);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Open(), opPortInUse);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tolvex: cannot open " + line.Device() + ": Device or resource busy\n");
    EXPECT_EQ(SerialPort->PortHandle, INVALID_HANDLE_VALUE);

    // The mark belongs to the terminal and not to one handle. The line keeps its own side open, so
    // closing has to take the mark off or the next opening would be refused.
    const auto marked = [&] {
        int mark = 0;
        ioctl(line.PortSide(), TIOCGEXCL, &mark);
        return mark != 0;
    };
    EXPECT_TRUE(marked());
    ClosePort(holder);
    EXPECT_FALSE(marked());
    EXPECT_EQ(Open(), opOpened);
}

TEST_F(Port, TellsItsFailuresApart)
{
    EXPECT_EQ(Open(line.Device().c_str()), opNoSuchPort); // a name is never a path
    line.SetCondition(TCondition::Gone);
    EXPECT_EQ(Open(), opNoSuchPort);
    EXPECT_EQ(SerialPort->PortHandle, INVALID_HANDLE_VALUE);

    // With the device gone, an ordinary file takes its place: it can be opened but has no terminal
    // settings to read.
    std::ofstream(line.Device()) << "not a terminal";
    EXPECT_EQ(Open(), opGetCommStateFailed);
    ClosePort(*SerialPort);

    // The far side of a new pseudo-terminal drops parity without a word, as some adapters do.
    setenv("TOLVEX_COM2", "/dev/ptmx", 1);
    EXPECT_EQ(OpenPort(*SerialPort, "COM2", 9600, 8, 1, 1), opSetCommStateFailed);
}

TEST_F(Port, AReadEndsWithSilenceAndNotAtAFixedTime)
{
    ASSERT_EQ(Open("COM1", 4800), opOpened);
    const auto start = TClock::now();
    EXPECT_EQ(Read(), TBytes());
    EXPECT_GE(TClock::now() - start, 250ms);

    // At 4800 baud with ten bits a character, 200 bytes take 2000 / 4800 s. That is longer than
    // the 250 ms after which a silent line gives an empty read, so a limit on the whole read would
    // cut the chunk in two.
    const TBytes slow(200, 0x55); // 417 ms on the line
    const TBytes next(3, 0xAA);
    EXPECT_TRUE(SucceedsUndisturbed([&] {
        const int before = line.Log().Replies;
        auto chunks = std::async(std::launch::async, [] {
            std::vector<TBytes> all;
            // Reading on until an empty chunk also drains the line, so a failed attempt leaves
            // nothing for the next one.
            for (TBytes chunk = Read(); !chunk.empty(); chunk = Read())
                all.push_back(chunk);
            return all;
        });
        line.Inject(slow);
        Await([&] { return line.Log().Replies > before; });
        // Longer than the 50 ms of silence that end a chunk, so the next bytes must form their
        // own.
        std::this_thread::sleep_for(70ms);
        line.Inject(next);
        return chunks.get() == std::vector{slow, next};
    }));
}

TEST_F(Port, TheSilenceIs50msOrTenCharacters)
{
    // Ten characters are 100 bits: 83 ms at 1200 baud, but under 2 ms at 57600, where the 50 ms
    // apply. Only a lower bound is checked, which a slow machine cannot break.
    for (const auto& [baudRate, silence] : {std::pair(57600, 50ms), {1200, 83ms}}) {
        if (SerialPort->PortHandle > 0)
            ClosePort(*SerialPort);
        ASSERT_EQ(Open("COM1", baudRate), opOpened);
        Arrive(Hex("01"));
        const auto start = TClock::now();
        EXPECT_EQ(Read(), Hex("01"));
        EXPECT_GE(TClock::now() - start, silence);
    }
}

TEST_F(Port, AStalledWriteEndsAsAFailureWhenStopped)
{
    ASSERT_EQ(Open(), opOpened);
    line.SetCondition(TCondition::Stalled);
    // More than the kernel could ever make room for, so that some of it has to wait.
    const TBytes flood(1 << 20);
    auto written = std::async([&] { return WritePort(*SerialPort, flood); });
    EXPECT_EQ(written.wait_for(100ms), std::future_status::timeout);
    StopWrite = true;
    // A stopped write reports 0 bytes, even if the line had already taken some.
    EXPECT_EQ(written.get(), 0U);
}

TEST_F(Port, AReadOfABabblingLineEndsWhenStopped)
{
    ASSERT_EQ(Open("COM1", 1200), opOpened);
    line.SetCondition(TCondition::Babbling);
    EXPECT_TRUE(SucceedsUndisturbed([] {
        // The attempt before this one left the flag set, which would end the new read at once.
        StopRead = false;
        const auto before = BytesRead.load();
        auto chunk = std::async(std::launch::async, [] { return Read(); });
        Await([&] { return BytesRead > before; });
        StopRead = true;
        // The line never falls silent, so only the flag or a full chunk can end the read. Fewer
        // bytes than a full chunk show that it was the flag, and the part already read is dropped.
        return chunk.get().empty() && BytesRead - before < MaxChunkLength;
    }));
}
