#pragma once

// The records and flags that the UI thread and the two workers share.

#include "platform/SerialDevice.h"
#include "platform/Wakeup.h"

#include <array>
#include <memory>
#include <mutex>
#include <vector>

using TBytes = std::vector<std::uint8_t>;
using TByteSpan = std::span<const std::uint8_t>;
using TFrameArea = std::array<std::uint8_t, 50>;
using TValueBuffer = std::array<std::uint8_t, 256>;

enum TFunctionCode : std::uint8_t {
    fcReadCoils = 1,
    fcReadDiscreteInputs = 2,
    fcReadHoldingRegisters = 3,
    fcReadInputRegisters = 4,
    fcWriteSingleCoil = 5,
    fcWriteSingleRegister = 6,
    fcWriteMultipleCoils = 15,
    fcWriteMultipleRegisters = 16,
};

inline constexpr std::int32_t MaxSlaveID = 255;

/// Addresses count from 1, as the user does; a frame carries the address minus 1.
inline constexpr std::int32_t MaxAddress = 65536;
inline constexpr char AddressRangeText[] = "Data offset should be between 1-65536";

/// The longest reply that a read request can get.
inline constexpr std::size_t MaxChunkLength = 255;

struct TSerialPort {
    THandle PortHandle; ///< 0 until the first open; closing leaves it as it is
    DCB CommState;
    /// The last chunk read, then a zero.
    std::array<std::uint8_t, MaxChunkLength + 1> ReceiveBuffer;
};

/// A poll request and a write request to one slave, with the frames built from them.
struct TModbusRequest {
    std::uint16_t SlaveID;
    std::uint16_t ReadFunction;
    std::uint16_t WriteFunction;
    std::int32_t ReadAddress;
    std::int32_t WriteAddress;
    std::int32_t ReadQuantity;
    std::int32_t WriteQuantity;
    std::uint16_t PollFrameLength;
    std::uint16_t WriteFrameLength;
    TFrameArea PollFrame;
    TFrameArea WriteFrame;
    std::int32_t ReferenceNumber; ///< the number shown for the first polled item, such as 40001
    std::int32_t ValueToWrite;
};

enum TSearchState : std::uint8_t {
    ssStart = 255,         ///< no probe has been built yet
    ssNextSlave = 0,       ///< no slave has answered
    ssIllegalFunction = 1, ///< a slave refused the function
    ssIllegalAddress = 2,  ///< a slave refused the address
    ssFound = 10,
};

enum TSearchDataType : std::uint8_t {
    dtAny,
    dtCoil,
    dtDiscreteInput,
    dtHoldingRegister,
    dtInputRegister,
};

struct TAddressSearch {
    std::uint16_t TrySlaveID;
    std::int32_t TryAddress;
    std::uint8_t TryFunction;
    std::int32_t TryStep;
    TSearchDataType TryDataType;
    TModbusRequest ProbeRequest; ///< its poll frame is the probe
    TSearchState SearchState;
};

inline std::unique_ptr<TSerialPort> SerialPort;
inline std::unique_ptr<TModbusRequest> ModbusRequest;
inline std::unique_ptr<TAddressSearch> AddressSearch;

/// The data bytes of the last valid poll reply. Guarded by MonitorBusy.
inline std::unique_ptr<TValueBuffer> ValueBuffer;

enum TValueSource {
    vsNothing, ///< the poll has changed since, so nothing may be shown
    vsZeros,   ///< stand-ins, as at the start and after a change of the function
    vsSlave,   ///< a reply to the poll as it now stands
};

/// What ValueBuffer holds.
inline std::atomic<TValueSource> ValueSource = vsNothing;

/// Allocates the four records above, zero-filled. Runs before anything else.
void CreateSerialObjects();

/// Guards the frames of ModbusRequest, WritePending with its frame, and all of AddressSearch.
/// The other fields of ModbusRequest belong to the UI thread. Take it after MonitorBusy.
inline std::mutex RecordLock;

/// The request that the next reply belongs to, if any. Guarded by RecordLock.
inline TBytes UnansweredRequest;

/// Whether PollFrame has been that request since it was last built. Guarded by RecordLock.
inline bool PollAsked = false;

inline TWakeup ReadWakeup;
inline TFlag StopRead{ReadWakeup};

inline TWakeup WriteWakeup;
inline TFlag StopWrite{WriteWakeup};
inline TFlag SendOnce{WriteWakeup};         ///< send the frame box's text once
inline TFlag SendContinuously{WriteWakeup}; ///< send the frame box's text at every tick
inline TFlag Polling{WriteWakeup};          ///< send PollFrame at every tick, judge replies by it
inline TFlag Searching{WriteWakeup};        ///< judge replies by the probe
inline TFlag SearchSendNext{WriteWakeup};   ///< the next probe is due
inline TFlag PollTick{WriteWakeup};         ///< a tick that no frame has used yet
inline TFlag WritePending{WriteWakeup};     ///< WriteFrame waits to be sent

/// The user's scan rate and "Time Out", which bound the send worker's wait for an answer.
inline std::atomic<std::chrono::milliseconds> PollInterval;
inline std::atomic<std::chrono::milliseconds> ReplyTimeOut;

inline std::atomic<bool> MonitorEnabled = true;
inline std::atomic<bool> MonitorFirstShow = true;
inline std::atomic<bool> MonitorBusy = false; ///< taken through TMonitorLock

/// Holds MonitorBusy for its lifetime. Meanwhile, wait for nothing but RecordLock.
class TMonitorLock {
public:
    TMonitorLock();
    ~TMonitorLock();
    TMonitorLock(const TMonitorLock&) = delete;
    TMonitorLock& operator=(const TMonitorLock&) = delete;
};

/// Running counts of incoming bytes: those read from the port, and those whose chunk is complete.
/// They let the send worker tell the answer to its last frame from an answer to an earlier one.
inline std::atomic<std::uint64_t> BytesRead = 0;
inline std::atomic<std::uint64_t> BytesReported = 0;
