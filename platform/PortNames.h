#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The device that a port name stands for, whether or not it exists:
///
///     COM1 to COM4    /dev/ttyUSB0 to 3
///     COM5, COM6      /dev/ttyACM0 and 1
///     COM7 to COM10   /dev/ttyS0 to 3
///
/// The environment variables TOLVEX_COM1 to TOLVEX_COM10 point a name at another device.
/// Any other name stands for nothing.
std::optional<std::string> DeviceOfPort(std::string_view portName);
