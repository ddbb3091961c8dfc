#include "classic/internal/far_pointers.h"

#include <array>

#include "pc/far_literals.h"
#include "pc/machine.h"
#include "pc/power_on.h"
#include "runtime/dos.h"

namespace classic {
namespace {

// The program's own data is given segments FE01h-FEFFh, a pointer each at
// offset 0, reused round the table as more are asked for. Nothing of the
// PC's lives there that a program would name. FE00h is not among them: a
// far pointer written as a number reaches that segment of the PC's memory
// (far_literals.h), and its FP_SEG must lead back there, not to the
// program's data.
constexpr std::uint16_t kFirstSegment = 0xFE01;
constexpr int kSlots = 0xFF;
static_assert(kFirstSegment % 0x100 != 0 && kFirstSegment + kSlots - 1 <= 0xFEFF,
              "no segment of the program's data is one that a far literal spells");

struct Slots {
    std::array<const volatile void*, kSlots> pointer{};
    int next = 0;
};
Slots slots;
// The pointers of one run mean nothing to the next.
const bool slots_reset = pc::on_power_on([] { slots = Slots{}; });

}  // namespace

FarAddress far_address(const volatile void* p) {
    // A far pointer written as a number is its own segment:offset.
    if (const auto literal = pc::FarLiterals::mapped_at(p)) return {literal->seg, literal->off};
    // Within the megabyte, or past its top, where FFFF:0010-FFFF:FFFF reach
    // (A20 off).
    const std::ptrdiff_t at = pc::machine().memory.offset_of(p);
    if (at >= 0 && at <= std::ptrdiff_t(pc::kHighestLinear)) {
        const std::uint32_t seg_off = pc::seg_off_of(std::uint32_t(at));
        return {std::uint16_t(seg_off >> 16), std::uint16_t(seg_off)};
    }
    for (int i = 0; i < kSlots; ++i)
        if (slots.pointer[i] == p) return {std::uint16_t(kFirstSegment + i), 0};
    int i = slots.next;
    slots.next = (slots.next + 1) % kSlots;
    slots.pointer[i] = p;
    return {std::uint16_t(kFirstSegment + i), 0};
}

namespace {
bool program_data(std::uint16_t seg) {
    return seg >= kFirstSegment && seg < kFirstSegment + kSlots && slots.pointer[seg - kFirstSegment];
}
}  // namespace

std::uint8_t* program_byte(std::uint16_t seg, std::uint16_t off) {
    if (!program_data(seg)) return nullptr;
    return const_cast<std::uint8_t*>(reinterpret_cast<const volatile std::uint8_t*>(slots.pointer[seg - kFirstSegment])) + off;
}

void* far_pointer(std::uint16_t seg, std::uint16_t off) {
    if (std::uint8_t* p = program_byte(seg, off)) return p;
    return pc::machine().memory.at(seg, off);
}

std::uint8_t read_far_byte(std::uint16_t seg, std::uint16_t off) {
    if (const std::uint8_t* p = program_byte(seg, off)) return *p;
    return peekb(seg, off);
}

std::uint16_t read_far_word(std::uint16_t seg, std::uint16_t off) {
    if (!program_data(seg)) return peek(seg, off);
    return std::uint16_t(read_far_byte(seg, off) | read_far_byte(seg, std::uint16_t(off + 1)) << 8);
}

void write_far_byte(std::uint16_t seg, std::uint16_t off, std::uint8_t value) {
    if (std::uint8_t* p = program_byte(seg, off))
        *p = value;
    else
        pokeb(seg, off, value);
}

void write_far_word(std::uint16_t seg, std::uint16_t off, std::uint16_t value) {
    if (!program_data(seg)) return poke(seg, off, value);
    write_far_byte(seg, off, std::uint8_t(value));
    write_far_byte(seg, std::uint16_t(off + 1), std::uint8_t(value >> 8));
}

std::size_t far_room(std::uint16_t seg, std::uint16_t off, std::size_t wanted) {
    if (program_data(seg)) return wanted;
    std::size_t left = pc::Memory::kSize - (pc::linear(seg, off) & (pc::Memory::kSize - 1));
    return wanted < left ? wanted : left;
}

}  // namespace classic
