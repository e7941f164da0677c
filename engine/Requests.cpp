#include "engine/Requests.h"

#include "engine/Codec.h"

void UpdatePollFrame()
{
    const std::scoped_lock lock(RecordLock);
    BuildPollFrame(*ModbusRequest);
}

void QueueWrite(const TWriteRequest& write)
{
    const std::scoped_lock lock(RecordLock);
    ModbusRequest->WriteFunction = write.Function;
    ModbusRequest->WriteAddress = write.Address;
    ModbusRequest->WriteQuantity = write.Quantity;
    ModbusRequest->ValueToWrite = write.Value;
    BuildWriteFrame(*ModbusRequest);
    WritePending = true;
}
