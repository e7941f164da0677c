#include "platform/Wakeup.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace {

int PollTimeout(TDeadline deadline)
{
    if (deadline == Never)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now());
    return std::max(static_cast<int>(left.count()), 0);
}

} // namespace

TWakeup::TWakeup() : bell(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (bell < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

TWakeup::~TWakeup()
{
    close(bell);
}

void TWakeup::Ring()
{
    eventfd_write(bell, 1);
}

bool TWakeup::Wait(TDeadline deadline, int descriptor, short events)
{
    pollfd watched[] = {{bell, POLLIN, 0}, {descriptor, events, 0}};
    poll(watched, std::size(watched), PollTimeout(deadline));
    if (watched[0].revents != 0) {
        eventfd_t rings = 0;
        eventfd_read(bell, &rings);
    }
    return (watched[1].revents & (POLLERR | POLLHUP | POLLNVAL)) == 0;
}

TFlag& TFlag::operator=(bool value)
{
    isSet = value;
    if (value)
        Watcher.Ring();
    return *this;
}
