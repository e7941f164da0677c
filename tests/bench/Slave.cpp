/*
 * Answers Modbus RTU frames from a block of memory, using libmodbus as the slave and a socket pair
 * in place of a serial line. Answer puts the request into one end, lets libmodbus read it, act on
 * the memory and write a reply, then takes the reply from the other end. Set and Get reach the
 * same memory directly through Visit. One mutex covers each of these calls from start to finish.
 */
#include "tests/bench/Slave.h"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

/// A libmodbus context on one end of a socket pair. Each frame gets a new one, because libmodbus
/// carries expectations about the next frame over from the last.
class TExchange {
public:
    explicit TExchange(int slaveID) : Context(modbus_new_rtu("none", 9600, 'N', 8, 1))
    {
        // Non-blocking, so that Take returns empty at once when libmodbus has written no reply.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("no socket pair for the slave");
        modbus_set_socket(Context, ends[0]);
        modbus_set_slave(Context, slaveID);
        // The whole frame is there before libmodbus looks, so it need never wait.
        modbus_set_byte_timeout(Context, 0, 1);
        modbus_set_response_timeout(Context, 0, 1);
    }

    ~TExchange()
    {
        // modbus_free does not close the descriptor it was given, so both ends are closed here.
        modbus_free(Context);
        close(ends[0]);
        close(ends[1]);
    }

    void Put(const TBytes& bytes) { send(ends[1], bytes.data(), bytes.size(), 0); }

    TBytes Take()
    {
        TBytes bytes(MODBUS_RTU_MAX_ADU_LENGTH);
        const ssize_t count = recv(ends[1], bytes.data(), bytes.size(), 0);
        bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        return bytes;
    }

    modbus_t* const Context;

private:
    int ends[2];
};

} // namespace

TSlave::TSlave()
    : memory(modbus_mapping_new(TableSize, TableSize, TableSize, TableSize), modbus_mapping_free)
{
}

void TSlave::Relocate(int slaveID, int firstAddress)
{
    const std::scoped_lock lock(mutex);
    id = slaveID;
    // Libmodbus counts from 0: a first address of 101 gives 100. All four starts must stay equal,
    // because Visit works out the index from start_bits alone.
    memory->start_bits = memory->start_input_bits = firstAddress - 1;
    memory->start_registers = memory->start_input_registers = firstAddress - 1;
}

// The caller must hold the mutex, which is not recursive.
void TSlave::Visit(TTable table, int address, auto use) const
{
    const int index = address - 1 - memory->start_bits;
    if (index < 0 || index >= TableSize)
        throw std::out_of_range("the slave has no such address");

    switch (table) {
    case TTable::Coils: return use(memory->tab_bits[index]);
    case TTable::DiscreteInputs: return use(memory->tab_input_bits[index]);
    case TTable::HoldingRegisters: return use(memory->tab_registers[index]);
    case TTable::InputRegisters: return use(memory->tab_input_registers[index]);
    }
}

void TSlave::Set(TTable table, int address, const TWords& values)
{
    const std::scoped_lock lock(mutex);
    for (const std::uint16_t value : values)
        Visit(table, address++, [value]<class T>(T& item) { item = static_cast<T>(value); });
}

TWords TSlave::Get(TTable table, int address, int count) const
{
    const std::scoped_lock lock(mutex);
    TWords values;
    for (int offset = 0; offset < count; ++offset)
        Visit(table, address + offset, [&values](auto item) { values.push_back(item); });
    return values;
}

std::optional<TBytes> TSlave::Answer(const TBytes& frame)
{
    const std::scoped_lock lock(mutex);
    TExchange exchange(id);
    exchange.Put(frame);

    std::uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
    const int length = modbus_receive(exchange.Context, request);
    if (length == 0)
        return TBytes();
    // A damaged frame gives -1, and trailing bytes make the size differ from the length.
    if (length != std::ssize(frame))
        return std::nullopt;
    modbus_reply(exchange.Context, request, length, memory.get());
    return exchange.Take();
}
