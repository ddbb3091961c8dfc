// What a fault at a host address means to the program on the PC, when it
// lies where the program's far pointers lead and no memory is: below
// 0000:0000 or past FFFF:FFFF (memory.h's guard pages), or where a far
// pointer spelled as a number names no mapped segment (far_literals.h); or
// when the program jumped into the PC's memory, which holds no code.
#pragma once
#include <cstddef>

namespace pc {

// Writes the message for an access at host address p into `out` (always
// ended with a 0), and returns true, when p is such an address, or when the
// program jumped into the PC's memory (`jumped`: the fault came fetching
// the instruction at p); else returns false. Safe in a signal handler: it only
// reads, and formats by hand.
bool describe_memory_fault(const volatile void* p, bool jumped, char* out, std::size_t size);

}  // namespace pc
