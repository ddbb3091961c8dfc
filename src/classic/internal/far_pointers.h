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
// The byte of the program's own data that seg:off stands for, or nullptr
// when seg:off is the PC's memory (where peek and poke are poll points).
std::uint8_t* program_byte(std::uint16_t seg, std::uint16_t off);
// A byte and a word at seg:off as peek, peekb, poke and pokeb and the
// inline assembly read and write them: the program's own data, or the
// PC's memory (the word's second byte at off + 1 of the same segment).
std::uint8_t read_far_byte(std::uint16_t seg, std::uint16_t off);
std::uint16_t read_far_word(std::uint16_t seg, std::uint16_t off);
void write_far_byte(std::uint16_t seg, std::uint16_t off, std::uint8_t value);
void write_far_word(std::uint16_t seg, std::uint16_t off, std::uint16_t value);
// How many bytes from seg:off on lie in the PC's memory (for the program's
// own data: as many as are asked for).
std::size_t far_room(std::uint16_t seg, std::uint16_t off, std::size_t wanted);

}  // namespace classic
