// The PC's first megabyte, flat: interrupt vectors at 0, the BIOS data area
// at 400h, colour text screen memory at B8000h.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pc {

constexpr std::uint32_t linear(std::uint16_t seg, std::uint16_t off) {
    return (std::uint32_t(seg) << 4) + off;
}

// The last byte a segment:offset reaches, FFFF:FFFF, past the top of the
// megabyte.
constexpr std::uint32_t kHighestLinear = 0x10FFEF;

// The segment:offset (the segment in the upper 16 bits) by which a program
// reaches linear address `at` (at most kHighestLinear): normalised, its
// offset 0-15, within the megabyte; FFFF:xxxx past its top.
constexpr std::uint32_t seg_off_of(std::uint32_t at) {
    if (at < 0x100000) return (at >> 4) << 16 | (at & 0xF);
    return 0xFFFFu << 16 | (at - 0xFFFF0);
}

// BIOS data area fields (offsets from 0040:0000).
namespace bda {
constexpr std::uint16_t kSegment = 0x40;
constexpr std::uint16_t kEquipment = 0x10;
constexpr std::uint16_t kMemorySize = 0x13;  // kilobytes
constexpr std::uint16_t kShiftState = 0x17;
constexpr std::uint16_t kShiftState2 = 0x18;     // keys held: left CTRL, left ALT, ..., the locks
constexpr std::uint16_t kKeyboardStatus = 0x96;  // bits 2 and 3: right CTRL and right ALT held
constexpr std::uint16_t kKeyHead = 0x1A;
constexpr std::uint16_t kKeyTail = 0x1C;
constexpr std::uint16_t kKeyBufferStart = 0x1E;
constexpr std::uint16_t kKeyBufferEnd = 0x3E;
constexpr std::uint16_t kVideoMode = 0x49;
constexpr std::uint16_t kColumns = 0x4A;
constexpr std::uint16_t kPageSize = 0x4C;
constexpr std::uint16_t kPageStart = 0x4E;  // offset of the page on show
constexpr std::uint16_t kCursorPos = 0x50;  // 8 pages x (column, row)
constexpr std::uint16_t kCursorShape = 0x60;  // end line, start line
constexpr std::uint16_t kActivePage = 0x62;
constexpr std::uint16_t kCrtcPort = 0x63;
constexpr std::uint16_t kModeControl = 0x65;
constexpr std::uint16_t kTicks = 0x6C;
constexpr std::uint16_t kMidnight = 0x70;
constexpr std::uint16_t kKeyBufStartPtr = 0x80;
constexpr std::uint16_t kKeyBufEndPtr = 0x82;
constexpr std::uint16_t kRows = 0x84;  // rows - 1
constexpr std::uint16_t kCharHeight = 0x85;
}  // namespace bda

constexpr std::uint32_t kTextScreen = 0xB8000;
constexpr std::uint32_t kTextScreenSize = 32 * 1024;
constexpr std::uint32_t kTicksPerDay = 0x1800B0;

// The bytes live in a memory file mapped into the process, so that they can
// be mapped again elsewhere (far_literals.h). Right after the top megabyte
// its first 64 KB are mapped once more, as a PC with the A20 line off sees
// them from FFFF:0010 on, so a pointer that runs past the top wraps to
// 0000:0000; before the bottom and after the wrap lie guard pages, which no
// access passes (memory_fault.h names such an address). A memory that ends
// is kept, mapped, for the next to begin, which clears what it held.
class Memory {
public:
    static constexpr std::uint32_t kSize = 0x100000;
    static constexpr std::uint32_t kWrap = 0x10000;  // what FFFF:0010-FFFF:FFFF reach again

    Memory();
    ~Memory();
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;

    std::uint8_t* data() { return bytes_; }
    const std::uint8_t* data() const { return bytes_; }

    // Addresses wrap at 1 MiB as on an 8086.
    std::uint8_t* at(std::uint32_t addr) { return bytes_ + (addr & (kSize - 1)); }
    const std::uint8_t* at(std::uint32_t addr) const { return bytes_ + (addr & (kSize - 1)); }
    std::uint8_t* at(std::uint16_t seg, std::uint16_t off) { return at(linear(seg, off)); }

    std::uint8_t byte(std::uint32_t addr) const { return *at(addr); }
    void set_byte(std::uint32_t addr, std::uint8_t v) { *at(addr) = v; }
    // Words and double words whole where they lie within the megabyte (for
    // an address the compiler knows, the test goes), else byte by byte,
    // wrapping past the top.
    std::uint16_t word(std::uint32_t addr) const {
        if (within(addr, 2)) return load<std::uint16_t>(addr);
        return byte(addr) | (byte(addr + 1) << 8);
    }
    void set_word(std::uint32_t addr, std::uint16_t v) {
        if (within(addr, 2)) return store(addr, v);
        set_byte(addr, v & 0xFF);
        set_byte(addr + 1, v >> 8);
    }
    std::uint32_t dword(std::uint32_t addr) const {
        if (within(addr, 4)) return load<std::uint32_t>(addr);
        return word(addr) | (std::uint32_t(word(addr + 2)) << 16);
    }
    void set_dword(std::uint32_t addr, std::uint32_t v) {
        if (within(addr, 4)) return store(addr, v);
        set_word(addr, v & 0xFFFF);
        set_word(addr + 2, v >> 16);
    }

    // BIOS data area shorthands.
    std::uint8_t bda_byte(std::uint16_t off) const { return byte(linear(bda::kSegment, off)); }
    void set_bda_byte(std::uint16_t off, std::uint8_t v) { set_byte(linear(bda::kSegment, off), v); }
    std::uint16_t bda_word(std::uint16_t off) const { return word(linear(bda::kSegment, off)); }
    void set_bda_word(std::uint16_t off, std::uint16_t v) { set_word(linear(bda::kSegment, off), v); }

    std::uint8_t* text_screen() { return at(kTextScreen); }
    const std::uint8_t* text_screen() const { return at(kTextScreen); }

    void clear();

    // The memory file, for mapping it again (-1 where the system gives none:
    // then nothing past the top wraps, and no guard pages stand around it).
    int file() const { return file_; }
    // Whether host address p lies in the guard pages around this memory.
    bool in_guard(const volatile void* p) const;
    // How far host address p lies from 0000:0000 (negative below it).
    std::ptrdiff_t offset_of(const volatile void* p) const {
        return reinterpret_cast<const volatile std::uint8_t*>(p) - bytes_;
    }

private:
    static bool within(std::uint32_t addr, std::uint32_t n) { return (addr & (kSize - 1)) <= kSize - n; }
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the PC is little-endian, as its host must be");
    template <class T>
    T load(std::uint32_t addr) const {
        T v;
        std::memcpy(&v, at(addr), sizeof v);
        return v;
    }
    template <class T>
    void store(std::uint32_t addr, T v) {
        std::memcpy(at(addr), &v, sizeof v);
    }

    std::uint8_t* bytes_ = nullptr;
    std::uint8_t* reserved_ = nullptr;  // the whole mapping, guard pages and all (or the block)
    int file_ = -1;
};

}  // namespace pc
