#pragma once

// The life of the two workers, which exist exactly while the port is open. UI thread only.

#include "engine/TRead.h"
#include "engine/TWrite.h"

inline std::unique_ptr<TRead> ReadThread;
inline std::unique_ptr<TWrite> WriteThread;

inline constexpr char NotConnectedText[] = "Not connected";

/// Starts the receive worker running and the send worker paused, on the open SerialPort.
void StartWorkers();

/// Ends polling, continuous sending and searching, waits for both workers, and performs what they
/// have left in WindowQueue. Nothing of theirs reaches the window afterwards, and no frame
/// waits for the next port. Gives true if that has cost a write or a "Send".
bool StopWorkers();
