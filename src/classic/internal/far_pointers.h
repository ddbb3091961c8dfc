// Far pointers of classic programs: segment:offset pairs for pointers into
// the PC's memory, and segments of their own for the program's own data.
#pragma once
#include <cstddef>
#include <cstdint>

namespace classic {

struct FarAddress {
    std::uint16_t seg, off;
};

// The segment:offset of host pointer p.
FarAddress far_address(const volatile void* p);
// The host pointer that seg:off stands for.
void* far_pointer(std::uint16_t seg, std::uint16_t off);
// How many bytes from seg:off on lie in the PC's memory (for the program's
// own data: as many as are asked for).
std::size_t far_room(std::uint16_t seg, std::uint16_t off, std::size_t wanted);

}  // namespace classic
