#pragma once

// The engine's serial port. ReadPort runs on the receive worker and WritePort on the send worker,
// at the same time; OpenPort and ClosePort run while there are no workers.

#include "engine/Serialclasses.h"

#include <string_view>

enum TOpenResult : int {
    opOpened = 0,
    opPortInUse = 1, ///< or any other failure to open a device that exists
    opNoSuchPort = 2,
    opGetCommStateFailed = 3,
    opSetCommStateFailed = 4,
    opSetCommTimeoutsFailed = 6,
};

/// Opens "COM1" to "COM10" exclusively. A setting that the port does not offer falls back to 9600
/// baud, 8 data bits, no parity (index 1 is even, 2 is odd) or one stop bit; CommState then holds
/// the settings chosen. Every failure writes its reason to standard error. After the results 3, 4
/// and 6 the device is still open, and the caller closes it.
TOpenResult OpenPort(TSerialPort& port, std::string_view name, std::int32_t baudRate, int dataBits,
                     int parityIndex, int stopBits);

void ClosePort(TSerialPort& port);

/// Reads one chunk into ReceiveBuffer and returns its length. A chunk ends with 50 ms of silence
/// (or 10 character times, if that is longer), or at 255 bytes. Gives 0 when nothing comes within
/// 250 ms, when the device has failed, and when StopRead cuts the read short.
std::size_t ReadPort(TSerialPort& port);

/// Writes the whole frame and returns its length; 0 if it fails or StopWrite cuts it short.
std::size_t WritePort(TSerialPort& port, TByteSpan frame);
