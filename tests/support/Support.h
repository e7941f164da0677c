#pragma once

#include "platform/Color.h"
#include "tests/bench/Line.h"

#include <gmock/gmock.h>

#include <functional>

using namespace std::chrono_literals;

/// Puts the engine's records and flags back as a new process has them.
void ResetEngine();

/// "01 83 02" as bytes.
TBytes Hex(const std::string& text);

/// A status text with "<time>" in place of the time of day that ends it.
std::string MaskTime(const std::string& text);

std::string ColorName(TColor color);

/// Calls `work` again and again until the condition holds. Gives false after far more time than
/// anything should take.
bool WorkUntil(const std::function<bool()>& condition, const std::function<void()>& work);

/// The requests that the line has carried, without their times.
std::vector<TBytes> RequestsOn(const TLine& line);
