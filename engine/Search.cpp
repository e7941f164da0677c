#include "engine/Search.h"

#include "engine/Codec.h"
#include "engine/WindowQueue.h"

namespace {

TFunctionCode FirstFunction(TSearchDataType type)
{
    switch (type) {
    case dtCoil: return fcReadCoils;
    case dtDiscreteInput: return fcReadDiscreteInputs;
    case dtInputRegister: return fcReadInputRegisters;
    default: return fcReadHoldingRegisters;
    }
}

bool Begin(TAddressSearch& search)
{
    search.ProbeRequest.ReadQuantity = 1;
    search.SearchState = ssNextSlave;
    search.TryFunction = FirstFunction(search.TryDataType);
    return true;
}

bool NextFunction(TAddressSearch& search)
{
    if (search.TryDataType != dtAny)
        return false;

    switch (search.TryFunction) {
    case fcReadHoldingRegisters: search.TryFunction = fcReadCoils; break;
    case fcReadCoils: search.TryFunction = fcReadInputRegisters; break;
    case fcReadInputRegisters: search.TryFunction = fcReadDiscreteInputs; break;
    case fcReadDiscreteInputs:
        WindowQueue.Post(&TWindow::SetCaption, "Function bitti");
        return false;
    }
    return true;
}

bool NextAddress(TAddressSearch& search)
{
    const std::int64_t next = std::int64_t{search.TryAddress} + search.TryStep;
    if (next < 1 || next >= MaxAddress)
        return false;
    search.TryAddress = static_cast<std::int32_t>(next);
    return true;
}

bool Advance(TAddressSearch& search)
{
    switch (search.SearchState) {
    case ssStart: return Begin(search);
    case ssNextSlave: return ++search.TrySlaveID <= MaxSlaveID;
    case ssIllegalFunction: return NextFunction(search);
    case ssIllegalAddress: return NextAddress(search);
    case ssFound: break;
    }
    return false;
}

} // namespace

void StartSearch(int slaveID, std::int32_t address, std::int32_t step, TSearchDataType type)
{
    const std::scoped_lock lock(RecordLock);
    AddressSearch->TrySlaveID = static_cast<std::uint16_t>(slaveID);
    AddressSearch->TryAddress = address;
    AddressSearch->TryStep = step;
    AddressSearch->TryDataType = type;
    AddressSearch->SearchState = ssStart;
    SearchSendNext = false; // a reply may have raised it just as the last search was stopped
    Searching = true;
}

bool SearchStep(TAddressSearch& search)
{
    if (!Advance(search))
        return false;

    TModbusRequest& probe = search.ProbeRequest;
    probe.SlaveID = search.TrySlaveID;
    probe.ReadFunction = search.TryFunction;
    probe.ReadAddress = search.TryAddress;
    BuildPollFrame(probe);
    return true;
}
