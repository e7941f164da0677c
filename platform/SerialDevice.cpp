#include "platform/SerialDevice.h"

#include <fcntl.h>
#include <linux/major.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

using namespace std::chrono_literals;

namespace {

struct TSpeed {
    std::int32_t BaudRate;
    speed_t Code;
};

constexpr TSpeed Speeds[] = {{1200, B1200},   {2400, B2400},   {4800, B4800},  {9600, B9600},
                             {19200, B19200}, {38400, B38400}, {57600, B57600}};

constexpr int FewestDataBits = 5;
constexpr tcflag_t CharacterSizes[] = {CS5, CS6, CS7, CS8};

const TSpeed* FindSpeed(auto value, auto field)
{
    const TSpeed* speed = std::ranges::find(Speeds, value, field);
    return speed != std::end(Speeds) ? speed : nullptr;
}

bool FailWith(int error)
{
    errno = error;
    return false;
}

bool ShouldRetry()
{
    return errno == EAGAIN || errno == EINTR;
}

/// The answer to an ioctl that gives one number; 0 if the device does not know it.
int Query(THandle handle, unsigned long request)
{
    int answer = 0;
    ioctl(handle, request, &answer);
    return answer;
}

bool IsPseudoTerminal(THandle handle)
{
    struct stat status = {};
    fstat(handle, &status);
    const unsigned driver = major(status.st_rdev);
    return driver >= UNIX98_PTY_SLAVE_MAJOR &&
           driver < UNIX98_PTY_SLAVE_MAJOR + UNIX98_PTY_MAJOR_COUNT;
}

/// Root passes through TIOCEXCL but not through flock, and programs differ in which of the two
/// they use, so both are honoured and both are taken. On a pseudo-terminal the TIOCEXCL mark
/// outlives a killed holder, so there it proves nothing.
bool Claim(THandle handle)
{
    if (flock(handle, LOCK_EX | LOCK_NB) != 0)
        return FailWith(errno == EWOULDBLOCK ? EBUSY : errno);
    if (Query(handle, TIOCGEXCL) && !IsPseudoTerminal(handle))
        return FailWith(EBUSY);
    ioctl(handle, TIOCEXCL);
    return true;
}

/// The ttyS devices open whether or not there is a UART behind them, and then refuse everything.
bool HasHardware(THandle handle)
{
    termios settings{};
    return tcgetattr(handle, &settings) == 0 || errno != EIO || FailWith(ENODEV);
}

void MakeBinaryClean(termios& settings)
{
    settings.c_iflag &= INPCK | IGNPAR;
    settings.c_oflag = 0;
    settings.c_lflag = 0;
    settings.c_cflag |= CLOCAL | CREAD;
}

void SetFraming(termios& settings, const DCB& state)
{
    settings.c_cflag &= ~tcflag_t{CSIZE | PARENB | PARODD | CMSPAR | CSTOPB};
    settings.c_cflag |= CharacterSizes[state.ByteSize - FewestDataBits];
    if (state.Parity != NOPARITY)
        settings.c_cflag |= PARENB;
    if (state.Parity == ODDPARITY)
        settings.c_cflag |= PARODD;
    if (state.StopBits == TWOSTOPBITS)
        settings.c_cflag |= CSTOPB;
}

} // namespace

bool IsSupportedBaudRate(std::int32_t baudRate)
{
    return FindSpeed(baudRate, &TSpeed::BaudRate) != nullptr;
}

std::chrono::microseconds CharacterTime(const DCB& state)
{
    const int parityBits = state.Parity == NOPARITY ? 0 : 1;
    const int stopBits = state.StopBits == TWOSTOPBITS ? 2 : 1;
    const int bits = 1 + state.ByteSize + parityBits + stopBits;
    return state.BaudRate > 0 ? bits * 1'000'000us / state.BaudRate : 0us;
}

THandle OpenDevice(const std::string& path)
{
    THandle handle = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle == 0) { // the program was started without a standard input
        handle = fcntl(0, F_DUPFD_CLOEXEC, 1);
        close(0);
    }
    if (handle < 0 || (HasHardware(handle) && Claim(handle)))
        return handle;

    const int reason = errno;
    close(handle);
    errno = reason;
    return INVALID_HANDLE_VALUE;
}

bool IsMissingDevice(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ENODEV || error == ENXIO;
}

bool GetCommState(THandle handle, DCB& state)
{
    termios settings{};
    if (tcgetattr(handle, &settings) != 0)
        return false;

    const tcflag_t flags = settings.c_cflag;
    const TSpeed* speed = FindSpeed(cfgetospeed(&settings), &TSpeed::Code);
    const auto size = std::ranges::find(CharacterSizes, flags & CSIZE) - CharacterSizes;
    state.BaudRate = speed ? speed->BaudRate : 0;
    state.ByteSize = static_cast<std::uint8_t>(FewestDataBits + size);
    state.Parity = !(flags & PARENB) ? NOPARITY : flags & PARODD ? ODDPARITY : EVENPARITY;
    state.StopBits = flags & CSTOPB ? TWOSTOPBITS : ONESTOPBIT;
    return true;
}

bool SetCommState(THandle handle, const DCB& state)
{
    const TSpeed* speed = FindSpeed(state.BaudRate, &TSpeed::BaudRate);
    if (!speed || state.ByteSize < FewestDataBits || state.ByteSize > 8)
        return FailWith(EINVAL);

    DCB wanted = state;
    if (IsPseudoTerminal(handle)) {
        wanted.ByteSize = 8;
        wanted.Parity = NOPARITY;
    }

    termios settings{};
    if (tcgetattr(handle, &settings) != 0)
        return false;
    MakeBinaryClean(settings);
    SetFraming(settings, wanted);
    settings.c_cflag &= ~tcflag_t{CIBAUD}; // no input rate of its own
    cfsetspeed(&settings, speed->Code);

    // tcsetattr succeeds if the device took any of the changes, so read back what it took.
    DCB taken{};
    if (tcsetattr(handle, TCSANOW, &settings) != 0 || !GetCommState(handle, taken))
        return false;
    tcflow(handle, TCOON); // an earlier holder may have left the output suspended
    return taken == wanted || FailWith(EINVAL);
}

bool SetCommTimeouts(THandle handle)
{
    termios settings{};
    if (tcgetattr(handle, &settings) != 0)
        return false;
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    return tcsetattr(handle, TCSANOW, &settings) == 0;
}

std::size_t ReadFile(THandle handle, std::span<std::uint8_t> buffer, TDeadline deadline,
                     const TFlag& stop)
{
    for (bool sound = true; !stop; sound = stop.Watcher.Wait(deadline, handle, POLLIN)) {
        // The clock is read first: a thread that was held up must not mistake that for silence.
        const bool expired = TClock::now() >= deadline;
        const ssize_t count = read(handle, buffer.data(), buffer.size());
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (!ShouldRetry() || expired || !sound)
            break;
    }
    return 0;
}

bool WriteFile(THandle handle, std::span<const std::uint8_t> bytes, const TFlag& stop)
{
    while (!bytes.empty()) {
        const ssize_t count = write(handle, bytes.data(), bytes.size());
        if (count > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        else if (count < 0 && !ShouldRetry())
            return false;
        else if (stop || !stop.Watcher.Wait(Never, handle, POLLOUT))
            return false;
    }
    return true;
}

std::size_t UnreadByteCount(THandle handle)
{
    return static_cast<std::size_t>(Query(handle, FIONREAD));
}

void CloseHandle(THandle handle)
{
    // A frame that was reported as sent should not be cut off, but close would wait half a minute
    // for output that flow control holds back.
    const TDeadline deadline = TClock::now() + 100ms;
    while (Query(handle, TIOCOUTQ) > 0 && TClock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    if (Query(handle, TIOCOUTQ) > 0)
        tcflush(handle, TCOFLUSH);

    ioctl(handle, TIOCNXCL); // on a pseudo-terminal the mark would outlive the close
    close(handle);
}
