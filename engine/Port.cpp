#include "engine/Port.h"

#include "platform/PortNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace std::chrono_literals;

namespace {

constexpr auto ReadTimeout = 250ms;

/// Modbus ends a frame with 3.5 characters of silence, but a USB adapter delivers one frame in
/// bursts that lie up to 37 ms apart.
TClock::duration EndOfChunkSilence(const DCB& state)
{
    return std::max<TClock::duration>(50ms, 10 * CharacterTime(state));
}

/// Opens the device and sets it up. On failure errno says why.
TOpenResult OpenAndSetUp(TSerialPort& port, const std::string& device, const DCB& settings)
{
    port.PortHandle = OpenDevice(device);
    if (port.PortHandle == INVALID_HANDLE_VALUE)
        return IsMissingDevice(errno) ? opNoSuchPort : opPortInUse;
    if (!GetCommState(port.PortHandle, port.CommState))
        return opGetCommStateFailed;
    port.CommState = settings;
    if (!SetCommState(port.PortHandle, port.CommState))
        return opSetCommStateFailed;
    return SetCommTimeouts(port.PortHandle) ? opOpened : opSetCommTimeoutsFailed;
}

void LogFailure(std::string_view what, const char* reason)
{
    std::fprintf(stderr, "tolvex: cannot open %s: %s\n", std::string(what).c_str(), reason);
}

} // namespace

TOpenResult OpenPort(TSerialPort& port, std::string_view name, std::int32_t baudRate, int dataBits,
                     int parityIndex, int stopBits)
{
    const auto device = DeviceOfPort(name);
    if (!device) {
        port.PortHandle = INVALID_HANDLE_VALUE;
        LogFailure(name, "the port names are COM1 to COM10");
        return opNoSuchPort;
    }

    const DCB settings{
        .BaudRate = IsSupportedBaudRate(baudRate) ? baudRate : 9600,
        .ByteSize = static_cast<std::uint8_t>(dataBits == 7 ? 7 : 8),
        .Parity = parityIndex == 1   ? EVENPARITY
                  : parityIndex == 2 ? ODDPARITY
                                     : NOPARITY,
        .StopBits = stopBits == 2 ? TWOSTOPBITS : ONESTOPBIT,
    };
    const TOpenResult result = OpenAndSetUp(port, *device, settings);
    if (result != opOpened)
        LogFailure(*device, std::strerror(errno));
    return result;
}

void ClosePort(TSerialPort& port)
{
    CloseHandle(port.PortHandle);
}

std::size_t ReadPort(TSerialPort& port)
{
    const auto room = std::span(port.ReceiveBuffer).first(MaxChunkLength);
    TDeadline deadline = TClock::now() + ReadTimeout;
    std::size_t length = 0;
    while (length < room.size()) {
        const auto count = ReadFile(port.PortHandle, room.subspan(length), deadline, StopRead);
        if (count == 0)
            break;
        length += count;
        BytesRead += count;
        deadline = TClock::now() + EndOfChunkSilence(port.CommState);
    }
    if (StopRead)
        length = 0;
    port.ReceiveBuffer[length] = 0;
    return length;
}

std::size_t WritePort(TSerialPort& port, TByteSpan frame)
{
    return WriteFile(port.PortHandle, frame, StopWrite) ? frame.size() : 0;
}
