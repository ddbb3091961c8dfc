#include "pc/far_literals.h"

#include "pc/address_sanitizer.h"

#include <algorithm>
#include <array>

#if defined(__linux__) && defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define BRIX_FAR_LITERALS 1
#endif


namespace pc {
namespace {

constexpr int kChunks = 256;  // segments k00h-kFFh: host addresses k000000h-kFFFFFFh

struct Span {
    // Each chunk of 16 MB kept clear for the literals (once, for the
    // process's lifetime), and each segment mapped now.
    std::array<bool, kChunks> reserved{};
    std::array<bool, kChunks> mapped{};
    bool tried = false;
    const Memory* memory = nullptr;
};
Span span;

#ifdef BRIX_FAR_LITERALS

constexpr std::uint32_t kSegmentBytes = 0x10000;
constexpr std::uintptr_t kChunkBytes = 1u << 24;
constexpr std::uintptr_t kLowest = 0x10000;  // what no process maps below (nor would we)

std::uintptr_t host_of(int chunk) { return std::uintptr_t(chunk) << 24; }

#ifdef BRIX_ASAN_X86_64
// The address sanitizer keeps the shadow of the low addresses at
// 7FFF8000h-8FFF6FFFh (segments 8000h-8F00h: never ours) and keeps the span
// after it, its gap, unmapped. A segment's mapping may go in the gap, with
// a shadow page of its own that says its bytes may be read and written, so
// that instrumented code reaches it. (The sanitizer's checks of whole
// ranges, memset and fread among them, still take the gap for no memory.)
using asan::kShadowOffset;
bool in_sanitizer_shadow(std::uintptr_t host) { return host + kSegmentBytes > asan::kLowShadowBegin && host < asan::kGapBegin; }
bool in_sanitizer_gap(std::uintptr_t host) { return host >= asan::kGapBegin; }
#else
bool in_sanitizer_shadow(std::uintptr_t) { return false; }
bool in_sanitizer_gap(std::uintptr_t) { return false; }
#endif

void* map_fixed(std::uintptr_t at, std::size_t size, int prot, int flags, int fd = -1, off_t offset = 0) {
    return mmap(reinterpret_cast<void*>(at), size, prot, flags, fd, offset);
}

// No memory, yet no room for anything else to be mapped.
bool keep_clear(std::uintptr_t at, std::size_t size, bool over_ours) {
    const int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | (over_ours ? MAP_FIXED : MAP_FIXED_NOREPLACE);
    void* p = map_fixed(at, size, PROT_NONE, flags);
    if (p == MAP_FAILED) return false;
    if (p != reinterpret_cast<void*>(at)) {  // a kernel that knows no MAP_FIXED_NOREPLACE
        munmap(p, size);
        return false;
    }
    return true;
}

// Where the kernel puts what a library asks to have below 2 GB (MAP_32BIT:
// a JIT's code, say): left to it, but for the segments' own mappings.
bool left_for_32_bit_maps(int chunk) { return host_of(chunk) >= 0x40000000 && host_of(chunk) < 0x80000000; }

void reserve_span() {
    if (span.tried) return;
    span.tried = true;
    for (int k = 0; k < kChunks; ++k) {
        const std::uintptr_t at = k == 0 ? kLowest : host_of(k);
        if (in_sanitizer_shadow(host_of(k)) || in_sanitizer_gap(host_of(k)) || left_for_32_bit_maps(k)) continue;
        span.reserved[std::size_t(k)] = keep_clear(at, host_of(k) + kChunkBytes - at, false);
    }
}

// Segment k00h's 64 KB of `memory`, at host address k000000h: linear k000h
// on, the part past the top of the megabyte from 0 again, as with A20 off.
bool map_segment(int k, const Memory& memory) {
    const std::uintptr_t at = host_of(k);
    const std::uint32_t start = std::uint32_t(k) << 12;
    const std::uint32_t below_top = std::min(kSegmentBytes, Memory::kSize - start);
    const bool over_ours = span.reserved[std::size_t(k)] || in_sanitizer_gap(at);
    const int flags = MAP_SHARED | (over_ours ? MAP_FIXED : MAP_FIXED_NOREPLACE);
    const int prot = PROT_READ | PROT_WRITE;
    if (map_fixed(at, below_top, prot, flags, memory.file(), off_t(start)) != reinterpret_cast<void*>(at)) return false;
    if (below_top < kSegmentBytes &&
        map_fixed(at + below_top, kSegmentBytes - below_top, prot, flags, memory.file(), 0) !=
            reinterpret_cast<void*>(at + below_top)) {
        munmap(reinterpret_cast<void*>(at), below_top);
        return false;
    }
#ifdef BRIX_ASAN_X86_64
    if (in_sanitizer_gap(at))
        map_fixed((at >> 3) + kShadowOffset, kSegmentBytes >> 3, prot, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED);
#endif
    return true;
}

void unmap_segment(int k) {
    const std::uintptr_t at = host_of(k);
    if (span.reserved[std::size_t(k)] || in_sanitizer_gap(at)) {
        keep_clear(at, kSegmentBytes, true);
#ifdef BRIX_ASAN_X86_64
        if (in_sanitizer_gap(at)) keep_clear((at >> 3) + kShadowOffset, kSegmentBytes >> 3, true);
#endif
    } else {
        munmap(reinterpret_cast<void*>(at), kSegmentBytes);
    }
}

void map_all(const Memory* memory) {
    for (int k = 1; k < kChunks; ++k) {
        auto& mapped = span.mapped[std::size_t(k)];
        if (mapped) unmap_segment(k);
        mapped = false;
        if (memory && memory->file() >= 0 && FarLiterals::mappable(std::uint16_t(k << 8))) mapped = map_segment(k, *memory);
    }
    span.memory = memory;
}

#else

void reserve_span() {}
void map_all(const Memory* memory) { span.memory = memory; }

#endif

}  // namespace

FarLiterals::FarLiterals(const Memory& memory) : previous_(span.memory) {
    reserve_span();
    map_all(&memory);
}

FarLiterals::~FarLiterals() { map_all(previous_); }

bool FarLiterals::mappable(std::uint16_t seg) {
#ifdef BRIX_FAR_LITERALS
    return seg != 0 && (seg & 0xFF) == 0 && !in_sanitizer_shadow(std::uintptr_t(seg) << 16);
#else
    (void)seg;
    return false;
#endif
}

const Memory* FarLiterals::memory() { return span.memory; }

std::optional<FarLiterals::Address> FarLiterals::spelled(const volatile void* p) {
    const auto host = reinterpret_cast<std::uintptr_t>(p);
    if (std::uint64_t(host) > 0xFFFFFFFFu) return std::nullopt;  // (host pointers may be 32 bits wide)
    return Address{std::uint16_t(host >> 16), std::uint16_t(host & 0xFFFF)};
}

std::optional<FarLiterals::Address> FarLiterals::mapped_at(const volatile void* p) {
    const auto a = spelled(p);
    if (!a || (a->seg & 0xFF) || !span.mapped[a->seg >> 8]) return std::nullopt;
    return a;
}

}  // namespace pc
