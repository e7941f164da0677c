#include "platform/TimeText.h"

#include <ctime>

std::string CurrentTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);

    char text[128];
    return {text, std::strftime(text, sizeof text, "%X", &local)};
}
