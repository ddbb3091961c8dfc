// The interrupt vector table. A vector is a host function (what an
// `interrupt` function was to a DOS compiler); the table in memory at
// 0000:0000 holds a distinct segment:offset for each installed handler, so
// that a program reading it sees what DOS would show (0000:0000 for none).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace pc {

class Memory;

using InterruptHandler = void (*)();

class InterruptTable {
public:
    explicit InterruptTable(Memory& mem) : mem_(mem) {}

    void set(std::uint8_t n, InterruptHandler h);
    InterruptHandler get(std::uint8_t n) const { return handlers_[n]; }

    // The handler a segment:offset stands for (nullptr if it names none).
    InterruptHandler resolve(std::uint16_t seg, std::uint16_t off) const;
    // The segment:offset that stands for a handler, minting one if new.
    std::uint32_t address_of(InterruptHandler h);

private:
    Memory& mem_;
    std::array<InterruptHandler, 256> handlers_{};
    std::vector<InterruptHandler> known_;  // index i <-> segment F000h, offset 100h + 4 i
};

}  // namespace pc
