#include "platform/PortNames.h"

#include <cstdlib>
#include <utility>

std::optional<std::string> DeviceOfPort(std::string_view portName)
{
    static constexpr std::pair<std::string_view, const char*> ports[] = {
        {"COM1", "/dev/ttyUSB0"}, {"COM2", "/dev/ttyUSB1"}, {"COM3", "/dev/ttyUSB2"},
        {"COM4", "/dev/ttyUSB3"}, {"COM5", "/dev/ttyACM0"}, {"COM6", "/dev/ttyACM1"},
        {"COM7", "/dev/ttyS0"},   {"COM8", "/dev/ttyS1"},   {"COM9", "/dev/ttyS2"},
        {"COM10", "/dev/ttyS3"},
    };
    for (const auto& [name, device] : ports) {
        if (name != portName)
            continue;
        const char* assigned = std::getenv(std::string("TOLVEX_").append(name).c_str());
        return assigned && *assigned ? assigned : device;
    }
    return std::nullopt;
}
