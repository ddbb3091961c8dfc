// The interrupt vector table. A handler is a host function (what an
// `interrupt` function was to a DOS compiler). What counts is the table in
// memory at 0000:0000, as on a PC: each host function set there is given a
// segment:offset of its own (F000:0100h on, four bytes apart), so that a
// vector read by any means (getvect, DOS function 35h, a peek) and put back
// by any other (setvect, function 25h, a poke) names the same handler again.
// An address that stands for no routine (B800:0000, 0000:0000, the program's
// data) is never called: its interrupt ends the run with a message instead.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

class Memory;

using InterruptHandler = void (*)();

// A segment:offset (segment in the high word) as a message shows it: "B800:0000".
std::string far_text(std::uint32_t seg_off);

class InterruptTable {
public:
    explicit InterruptTable(Memory& mem) : mem_(mem) {}

    // Vector n names `h`: a handler, nullptr (0000:0000), or what value()
    // gave for an address that is no routine (that address again).
    void set(std::uint8_t n, InterruptHandler h);
    // Vector n holds seg:off (segment in the high word), as a poke leaves it.
    void set_address(std::uint8_t n, std::uint32_t seg_off);
    // Vector n names a host pointer the program handed over: a routine of
    // its own, or (never called) its data.
    void set_pointer(std::uint8_t n, const void* p);
    // The vector as memory holds it, segment in the high word.
    std::uint32_t address(std::uint8_t n) const;

    // The routine vector n names now; nullptr when it names none.
    InterruptHandler get(std::uint8_t n) const;
    // What a program reading vector n is given: nullptr for 0000:0000, the
    // handler, or for an address that names no routine a stand-in that ends
    // the run when called and that set() turns back into that address.
    InterruptHandler value(std::uint8_t n);

    // The handler a segment:offset stands for (nullptr if it names none).
    InterruptHandler resolve(std::uint16_t seg, std::uint16_t off) const;
    // The segment:offset that stands for a handler, minting one if new.
    std::uint32_t address_of(InterruptHandler h);

    // The message of a run that ends at a call of what value() gave for an
    // address that is no routine (stand-in `i`).
    std::string stray_call(int i) const;
    static constexpr int kStrays = 32;  // stand-ins for addresses that are no routine

private:
    struct Known {
        const void* target;
        bool runs;  // code of the program, not its data
    };
    struct Stray {
        std::uint32_t address;
        std::uint8_t vector;
    };
    static constexpr std::size_t kMaxKnown = (0x10000 - 0x100) / 4;
    static constexpr std::uint32_t kFirst = 0xF0000000u | 0x100;  // F000:0100

    std::uint32_t address_of_pointer(const void* p);
    std::uint32_t mint(const void* p);
    bool named_by_a_vector(std::uint32_t address) const;

    Memory& mem_;
    std::vector<Known> known_;  // index i <-> segment F000h, offset 100h + 4 i
    // The last look at each vector: what memory held, and the routine of it.
    mutable std::array<std::uint32_t, 256> seen_{};
    mutable std::array<InterruptHandler, 256> routine_{};
    std::array<Stray, kStrays> strays_{};
    int strays_used_ = 0, next_stray_ = 0;
};

}  // namespace pc
