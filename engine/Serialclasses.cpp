#include "engine/Serialclasses.h"

#include <thread>

using namespace std::chrono_literals;

void CreateSerialObjects()
{
    SerialPort = std::make_unique<TSerialPort>();
    ModbusRequest = std::make_unique<TModbusRequest>();
    AddressSearch = std::make_unique<TAddressSearch>();
    ValueBuffer = std::make_unique<TValueBuffer>();
}

TMonitorLock::TMonitorLock()
{
    while (MonitorBusy.exchange(true))
        std::this_thread::sleep_for(50ms);
}

TMonitorLock::~TMonitorLock()
{
    MonitorBusy = false;
}
