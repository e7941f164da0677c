/*
 * Polls at a fixed rate over one libmodbus connection and counts the replies that hold the full
 * quantity.
 */
#include "tests/benchmark/BareClient.h"

int PollWithBareClient(const TLine& line, const TPollJob& job, int polls)
{
    const std::unique_ptr<modbus_t, decltype(&modbus_free)> client(
        modbus_new_rtu(line.Device().c_str(), job.BaudRate, 'N', 8, 1), modbus_free);
    if (modbus_set_slave(client.get(), 1) != 0 || modbus_connect(client.get()) != 0)
        throw std::runtime_error(modbus_strerror(errno));

    TBytes coils(job.Quantity);
    TWords registers(job.Quantity);
    int accepted = 0;
    auto due = TClock::now();
    for (int poll = 0; poll < polls; ++poll) {
        // Each due time builds on the last one, not on the current time, so delays do not add up:
        // the tenth poll is due 3000 ms after the start.
        std::this_thread::sleep_until(due += ScanRate);
        const int count =
            job.Coils ? modbus_read_bits(client.get(), 0, job.Quantity, coils.data())
                      : modbus_read_registers(client.get(), 0, job.Quantity, registers.data());
        accepted += count == job.Quantity;
    }
    modbus_close(client.get());
    return accepted;
}
