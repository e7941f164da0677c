#pragma once

#include "engine/Window.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

/// The one road from the workers to the window. What they post is performed on the UI thread, in
/// the order in which it was posted.
class TWindowQueue {
public:
    /// UI thread, while there are no workers. Drops whatever was meant for an earlier window.
    void Attach(TWindow* target);

    /// Queues a call of a TWindow member. It waits there until someone calls Flush.
    template <class Member, class... Arguments>
    void Post(Member member, Arguments... arguments)
    {
        Push([=](TWindow& target) { (target.*member)(arguments...); });
    }

    /// Wakes the UI thread. Call it after releasing MonitorBusy, which the UI thread may need.
    void Flush();

    /// Send worker: blocks until the UI thread has handed over the frame box's text.
    std::string AskFrameText();

    /// UI thread: performs everything that is queued.
    void Perform();

    /// UI thread: runs `wait`, which blocks on the workers. Meanwhile AskFrameText is answered
    /// and nothing else is performed.
    void AnswerDuring(const std::function<void()>& wait);

private:
    using TEffect = std::function<void(TWindow&)>;

    void Push(TEffect effect);
    TEffect Pop();
    void Answer(std::optional<std::string>& slot, std::optional<std::string> text);

    TWindow* window = nullptr;
    std::mutex mutex;
    std::condition_variable answered;
    std::deque<TEffect> effects;
    std::optional<std::string> answer;         ///< to the latest AskFrameText
    std::optional<std::string> standingAnswer; ///< to every one, while the UI thread is blocked
};

inline TWindowQueue WindowQueue;
