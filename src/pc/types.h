// Basic types of the emulated PC.
#pragma once
#include <cstdint>
#include <limits>
#include <string>

namespace pc {

// Emulated time, in nanoseconds since the PC was switched on.
using Nanos = std::uint64_t;

constexpr Nanos kMicrosecond = 1000;
constexpr Nanos kMillisecond = 1000 * kMicrosecond;
constexpr Nanos kSecond = 1000 * kMillisecond;
// A time that never comes.
constexpr Nanos kNever = std::numeric_limits<Nanos>::max();

// The register block of a software interrupt. `far_ptr` carries the host
// address of a buffer that a real-mode service would take in ES:DX (a 16:16
// pointer cannot hold a host address); services that need one read it there.
struct Registers {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
    std::uint16_t si = 0, di = 0, bp = 0;
    std::uint16_t ds = 0, es = 0;
    std::uint16_t flags = 0;  // bit 0: carry
    void* far_ptr = nullptr;

    std::uint8_t al() const { return ax & 0xFF; }
    std::uint8_t ah() const { return ax >> 8; }
    std::uint8_t bl() const { return bx & 0xFF; }
    std::uint8_t bh() const { return bx >> 8; }
    std::uint8_t cl() const { return cx & 0xFF; }
    std::uint8_t ch() const { return cx >> 8; }
    std::uint8_t dl() const { return dx & 0xFF; }
    std::uint8_t dh() const { return dx >> 8; }
    void set_al(std::uint8_t v) { ax = (ax & 0xFF00) | v; }
    void set_ah(std::uint8_t v) { ax = (ax & 0x00FF) | (v << 8); }
    void set_bl(std::uint8_t v) { bx = (bx & 0xFF00) | v; }
    void set_bh(std::uint8_t v) { bx = (bx & 0x00FF) | (v << 8); }
    void set_cl(std::uint8_t v) { cx = (cx & 0xFF00) | v; }
    void set_ch(std::uint8_t v) { cx = (cx & 0x00FF) | (v << 8); }
    void set_dl(std::uint8_t v) { dx = (dx & 0xFF00) | v; }
    void set_dh(std::uint8_t v) { dx = (dx & 0x00FF) | (v << 8); }
};

// Thrown when the program ends (DOS function 4Ch, or a host ending it);
// the launcher catches it at the top of the program's run.
struct ProgramExit {
    int code;
    bool by_program = false;  // the program's own end, not a host's
    // What the program did that a PC would have crashed on, when that is
    // why it ends (Machine::program_fault); the launcher reports it.
    std::string fault = {};
};

}  // namespace pc
