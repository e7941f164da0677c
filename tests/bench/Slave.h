#pragma once

#include <modbus.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

using TBytes = std::vector<std::uint8_t>;
using TWords = std::vector<std::uint16_t>;

enum class TTable { Coils, DiscreteInputs, HoldingRegisters, InputRegisters };

/// A Modbus RTU slave whose protocol is all libmodbus's. It starts as slave 1, with 2000 zeros in
/// each table from address 1. Addresses count from 1. Any thread may call it.
class TSlave {
public:
    static constexpr int TableSize = 2000;

    TSlave();

    /// Changes the slave's ID and the address at which its tables begin.
    void Relocate(int slaveID, int firstAddress);

    void Set(TTable table, int address, const TWords& values);
    TWords Get(TTable table, int address, int count) const;

    /// Acts on one frame and gives the reply, which is empty for a frame meant for another slave.
    /// Gives nothing for bytes that are not exactly one sound frame.
    std::optional<TBytes> Answer(const TBytes& frame);

private:
    /// Calls `use` with a reference to one item of the memory.
    void Visit(TTable table, int address, auto use) const;

    mutable std::mutex mutex;
    int id = 1;
    std::unique_ptr<modbus_mapping_t, decltype(&modbus_mapping_free)> memory;
};
