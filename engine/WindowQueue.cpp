#include "engine/WindowQueue.h"

void TWindowQueue::Attach(TWindow* target)
{
    const std::scoped_lock lock(mutex);
    window = target;
    effects.clear();
}

void TWindowQueue::Flush()
{
    window->Wake();
}

std::string TWindowQueue::AskFrameText()
{
    Answer(answer, std::nullopt);
    Push([this](TWindow& target) { Answer(answer, target.FrameText()); });
    Flush();

    std::unique_lock lock(mutex);
    answered.wait(lock, [this] { return answer || standingAnswer; });
    return answer ? *answer : *standingAnswer;
}

void TWindowQueue::Perform()
{
    while (const TEffect effect = Pop())
        effect(*window);
}

void TWindowQueue::AnswerDuring(const std::function<void()>& wait)
{
    // The text cannot change while the UI thread is blocked, so one answer serves throughout.
    Answer(standingAnswer, window->FrameText());
    wait();
    Answer(standingAnswer, std::nullopt);
}

void TWindowQueue::Push(TEffect effect)
{
    const std::scoped_lock lock(mutex);
    effects.push_back(std::move(effect));
}

TWindowQueue::TEffect TWindowQueue::Pop()
{
    const std::scoped_lock lock(mutex);
    if (effects.empty())
        return nullptr;
    TEffect effect = std::move(effects.front());
    effects.pop_front();
    return effect;
}

void TWindowQueue::Answer(std::optional<std::string>& slot, std::optional<std::string> text)
{
    const std::scoped_lock lock(mutex);
    slot = std::move(text);
    answered.notify_all();
}
