#pragma once

#include <cstdint>

/// The colours that Tolvex writes and paints in, as 0xRRGGBB.
enum TColor : std::uint32_t {
    clBlack = 0x000000,
    clBlue = 0x0000FF,
    clTeal = 0x008080,
    clAqua = 0x00FFFF,
    clSilver = 0xC0C0C0,
    clRed = 0xFF0000,
};
