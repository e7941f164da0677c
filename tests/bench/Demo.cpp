// Runs a program with the bench slave on COM1 and keeps the slave's values moving.

#include "tests/bench/Line.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>

using namespace std::chrono_literals;

namespace {

std::uint16_t Word(double value)
{
    return static_cast<std::uint16_t>(std::lround(value));
}

/// Only the first six registers and the first eight bits move, so the rest keep what is written.
void MoveValues(TSlave& slave, double seconds)
{
    const double wave = std::sin(seconds / 4);
    const auto level = std::bit_cast<std::uint32_t>(static_cast<float>(21.5 + 3 * wave));
    const TWords registers = {
        Word(seconds),        Word(1000 * wave),    Word(2300 + 25 * std::sin(seconds)),
        Word(500 + wave * 4), Word(level & 0xFFFF), Word(level >> 16),
    };
    slave.Set(TTable::HoldingRegisters, 1, registers);
    slave.Set(TTable::InputRegisters, 1, registers);

    TWords bits(8);
    bits[Word(seconds) % bits.size()] = 1;
    slave.Set(TTable::Coils, 1, bits);
    slave.Set(TTable::DiscreteInputs, 1, bits);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: demo PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }

    TLine line;
    line.Slave.Set(TTable::HoldingRegisters, 7, {100, 200, 300, 400});

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ)) {
        std::fprintf(stderr, "demo: %s: %s\n", argv[1], std::strerror(error));
        return 1;
    }
    std::signal(SIGINT, SIG_IGN); // Ctrl+C ends the program, and then the line is cleared away

    const auto start = TClock::now();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        MoveValues(line.Slave, std::chrono::duration<double>(TClock::now() - start).count());
        std::this_thread::sleep_for(100ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
