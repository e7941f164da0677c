#pragma once

#include <string>

/// The time of day in the long time format of the process's C locale (LC_TIME). Any thread.
std::string CurrentTimeText();
