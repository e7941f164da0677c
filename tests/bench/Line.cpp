#include "tests/bench/Line.h"

#include "platform/SerialDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto BurstInterval = 16ms;
constexpr int OpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

TLine::TLine()
{
    std::string pattern = std::filesystem::temp_directory_path() / "tolvex-line-XXXXXX";
    Require(mkdtemp(pattern.data()), "mkdtemp");
    directory = pattern;
    setenv("TOLVEX_COM1", Device().c_str(), 1);
    Plug();
    StartThread();
}

TLine::~TLine()
{
    StopThread();
    Unplug();
    std::filesystem::remove_all(directory);
}

void TLine::SetCondition(TCondition value)
{
    StopThread();
    if (condition == TCondition::Gone)
        Plug();
    if (condition == TCondition::Stalled) {
        tcflush(portSide, TCOFLUSH);
        tcflush(farSide, TCIFLUSH);
    }

    condition = value;
    if (condition == TCondition::Gone)
        Unplug();
    else if (condition == TCondition::Stalled)
        FillBuffers();
    else
        StartThread();
}

void TLine::SetTurnaround(TClock::duration value)
{
    const std::scoped_lock lock(mutex);
    turnaround = value;
}

void TLine::AnswerNextWith(TBytes reply)
{
    const std::scoped_lock lock(mutex);
    scriptedReplies.push_back(std::move(reply));
}

void TLine::CorruptNextReply()
{
    const std::scoped_lock lock(mutex);
    corruptNext = true;
}

void TLine::Inject(const TBytes& bytes)
{
    const std::scoped_lock lock(mutex);
    Transmit(bytes, std::max(TClock::now(), replyEnd));
    wakeup.Ring();
}

TLineLog TLine::Log() const
{
    const std::scoped_lock lock(mutex);
    return log;
}

void TLine::Plug()
{
    farSide = posix_openpt(OpenFlags);
    char name[64];
    Require(farSide >= 0 && unlockpt(farSide) == 0 && ptsname_r(farSide, name, sizeof name) == 0,
            "posix_openpt");
    portSide = open(name, OpenFlags);
    Require(portSide >= 0, name);
    std::filesystem::create_symlink(name, Device());
}

void TLine::Unplug()
{
    if (!std::filesystem::remove(Device()))
        return;
    close(std::exchange(portSide, -1));
    close(std::exchange(farSide, -1));
    request.Bytes.clear();
    bursts.clear();
}

void TLine::FillBuffers()
{
    // The kernel moves the bytes on behind our back, which makes room again more than once.
    pollfd room{portSide, POLLOUT, 0};
    do {
        while (write(portSide, "", 1) == 1) {
        }
        poll(nullptr, 0, 100);
    } while (poll(&room, 1, 0) > 0);
}

void TLine::StartThread()
{
    stop = false;
    thread = std::thread([this] { Run(); });
}

void TLine::StopThread()
{
    stop = true;
    if (thread.joinable())
        thread.join();
}

void TLine::Run()
{
    while (!stop)
        wakeup.Wait(Step(), farSide, POLLIN);
}

/// Does what is due and returns when something is due next.
TDeadline TLine::Step()
{
    const std::scoped_lock lock(mutex);
    const auto now = TClock::now();
    const auto frameGap = FrameGap();
    const bool noisy = condition == TCondition::Noisy || condition == TCondition::Babbling;

    if (!request.Bytes.empty() && now >= requestEnd + frameGap)
        EndRequest(now);
    Listen(now);
    Deliver(now);
    if (noisy && now >= nextNoise)
        MakeNoise(now);

    return std::min({request.Bytes.empty() ? Never : requestEnd + frameGap,
                     bursts.empty() ? Never : bursts.front().Due, noisy ? nextNoise : Never});
}

void TLine::Listen(TClock::time_point now)
{
    std::uint8_t bytes[512];
    const ssize_t count = read(farSide, bytes, sizeof bytes);
    if (count <= 0)
        return;

    const bool fused = !request.Bytes.empty();
    if (!fused)
        request.Arrival = now;
    collided = fused || now < replyEnd + FrameGap() || condition == TCondition::Babbling;
    request.Bytes.insert(request.Bytes.end(), bytes, bytes + count);
    requestEnd = std::max(now, requestEnd) + count * CharacterTime();
}

void TLine::EndRequest(TClock::time_point now)
{
    log.Requests.push_back(std::exchange(request, {}));
    if (collided) {
        ++log.Lost;
        ++log.Collisions;
    } else if (condition != TCondition::Silent) {
        Transmit(ReplyTo(log.Requests.back().Bytes), now + turnaround);
    }
}

TBytes TLine::ReplyTo(const TBytes& frame)
{
    if (!scriptedReplies.empty()) {
        TBytes reply = std::move(scriptedReplies.front());
        scriptedReplies.pop_front();
        return reply;
    }

    auto reply = Slave.Answer(frame);
    if (!reply)
        ++log.Lost;
    else if (!reply->empty() && std::exchange(corruptNext, false))
        (*reply)[reply->size() / 2] ^= 0x10;
    return reply.value_or(TBytes());
}

void TLine::Transmit(const TBytes& bytes, TClock::time_point start)
{
    const auto characterTime = CharacterTime();
    const auto burstSize = std::max<std::ptrdiff_t>(BurstInterval / characterTime, 1);
    for (auto from = bytes.begin(); from != bytes.end();) {
        const auto to = from + std::min(burstSize, bytes.end() - from);
        replyEnd = start + (to - bytes.begin()) * characterTime;
        bursts.push_back({replyEnd, TBytes(from, to), from == bytes.begin(), to == bytes.end()});
        from = to;
    }
}

void TLine::Deliver(TClock::time_point now)
{
    for (; !bursts.empty() && bursts.front().Due <= now; bursts.pop_front()) {
        const TBurst& burst = bursts.front();
        Put(burst.Bytes);
        const auto previous = std::exchange(lastBurst, TClock::now());
        if (!burst.First && lastBurst - previous > 2 * BurstInterval)
            ++log.Stutters;
        if (burst.Last) {
            ++log.Replies;
            log.LastReplyEnd = lastBurst;
        }
    }
}

void TLine::MakeNoise(TClock::time_point now)
{
    const bool babbling = condition == TCondition::Babbling;
    TBytes noise(babbling ? 15 : 1 + random() % 40);
    std::ranges::generate(noise, [this] { return static_cast<std::uint8_t>(random()); });
    Put(noise);
    nextNoise = now + (babbling ? BurstInterval : std::chrono::milliseconds(random() % 500));
}

void TLine::Put(const TBytes& bytes)
{
    // What the port has no room for is lost, as it is on a wire.
    [[maybe_unused]] const ssize_t count = write(farSide, bytes.data(), bytes.size());
}

TClock::duration TLine::CharacterTime() const
{
    DCB state{};
    GetCommState(portSide, state);
    return std::max<TClock::duration>(::CharacterTime(state), 1us);
}
