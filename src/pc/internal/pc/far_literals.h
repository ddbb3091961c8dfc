// Far pointers that a program spells as numbers: (char far *)0xB8000000L,
// or MK_FP(0xA000, 0) as a constant. Such a pointer is a host address whose
// upper 16 bits are the segment and whose lower 16 the offset, so segment
// S's 64 KB of the PC's memory are mapped again at host address S << 16,
// for every segment that begins a page of the PC's memory (S a multiple of
// 100h: A000h, B000h, B800h among them; never 0000h, which would put the
// interrupt vectors where null pointers point). Whatever a program writes
// there is the PC's memory itself, seen by the display as any other write.
//
// The low 4 GB of host addresses that such numbers spell are kept clear for
// them: what is not a segment's mapping is no memory at all, so that a
// literal that cannot be mapped (0040:006Ch, B810:0000) or a far pointer
// walked past its segment's 64 KB ends the run with a message
// (memory_fault.h) instead of reaching anything of the host's.
#pragma once
#include <cstdint>
#include <optional>

#include "memory.h"

namespace pc {

class FarLiterals {
public:
    // From now on the literals reach `memory` (the one before, if any,
    // again when this ends).
    explicit FarLiterals(const Memory& memory);
    ~FarLiterals();
    FarLiterals(const FarLiterals&) = delete;
    FarLiterals& operator=(const FarLiterals&) = delete;

    // Segment `seg` can be reached through a literal in this process (a
    // multiple of 100h that is not 0, and, in a build for the address
    // sanitizer, clear of its shadow memory: see far_literals.cpp).
    static bool mappable(std::uint16_t seg);
    // Whether literals reach a PC's memory now, and whose.
    static const Memory* memory();

    struct Address {
        std::uint16_t seg, off;
    };
    // The segment:offset that host address p spells, when p lies in the
    // span of host addresses that far literals spell (below 4 GB).
    static std::optional<Address> spelled(const volatile void* p);
    // The same when a mapped segment's 64 KB hold p.
    static std::optional<Address> mapped_at(const volatile void* p);

private:
    const Memory* previous_;
};

}  // namespace pc
