// Whether a host address that a program hands the PC as a routine (an
// interrupt vector, the mouse driver's event routine) is one: an address in
// code of this process, not in the PC's memory nor in the program's data. A
// PC would have jumped there and crashed; we end the run instead.
#pragma once

namespace pc {

class Memory;

// True when `p` lies in an executable segment of the program or of a library
// it has loaded (where that cannot be known, every address is taken as code).
bool is_host_code(const void* p);

// True when `p` is within the PC's memory (also the bytes just past its
// top, which an address near 1 MB reaches).
bool in_pc_memory(const Memory& mem, const void* p);

// A routine the PC may call: code, and not the PC's memory.
inline bool is_routine(const Memory& mem, const void* p) {
    return p && !in_pc_memory(mem, p) && is_host_code(p);
}

}  // namespace pc
