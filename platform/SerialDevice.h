#pragma once

// A serial device, over termios. A call that fails leaves the system's reason in errno.
// One thread may read while another writes; no other calls on a handle may overlap.

#include "platform/Wakeup.h"

#include <cstdint>
#include <span>
#include <string>

/// An open device. Never 0, so that a zero-filled record can mean "not opened yet".
using THandle = int;
inline constexpr THandle INVALID_HANDLE_VALUE = -1;

enum TParity : std::uint8_t { NOPARITY, EVENPARITY, ODDPARITY };
enum TStopBits : std::uint8_t { ONESTOPBIT, TWOSTOPBITS };

/// The line settings of a device.
struct DCB {
    std::int32_t BaudRate; ///< 0 for a rate that IsSupportedBaudRate does not know
    std::uint8_t ByteSize; ///< data bits, 5 to 8
    TParity Parity;
    TStopBits StopBits;

    bool operator==(const DCB&) const = default;
};

/// True for 1200, 2400, 4800, 9600, 19200, 38400 and 57600.
bool IsSupportedBaudRate(std::int32_t baudRate);

/// How long one character occupies the line.
std::chrono::microseconds CharacterTime(const DCB& state);

/// Opens the device for reading and writing and keeps other programs out, root's included.
/// Gives INVALID_HANDLE_VALUE on failure.
THandle OpenDevice(const std::string& path);

/// Whether an errno from OpenDevice says that there is no such device.
bool IsMissingDevice(int error);

bool GetCommState(THandle handle, DCB& state);

/// Applies the line settings and makes the device binary-clean. Hardware flow control, parity
/// checking and the modem lines stay as found. Fails if the device does not take a setting,
/// except that a pseudo-terminal, which has no parity or character size, takes any.
bool SetCommState(THandle handle, const DCB& state);

/// Switches off the driver's own read timing, so that only ReadFile's deadline counts.
bool SetCommTimeouts(THandle handle);

/// Waits for input and returns the count of what is there, which may be short of the buffer.
/// Gives 0 at the deadline, when `stop` is set, and at once when the device has failed or gone.
/// Call it on the thread that watches `stop`.
std::size_t ReadFile(THandle handle, std::span<std::uint8_t> buffer, TDeadline deadline,
                     const TFlag& stop);

/// Hands all the bytes to the device, however long it stalls. Gives false when the device fails,
/// or when `stop` ends a stall. Call it on the thread that watches `stop`.
bool WriteFile(THandle handle, std::span<const std::uint8_t> bytes, const TFlag& stop);

/// The count of bytes that have arrived and have not been read. May overlap a read.
std::size_t UnreadByteCount(THandle handle);

/// Closes the device. Output still under way gets 100 ms to leave and is then dropped.
void CloseHandle(THandle handle);
