#include "pc/memory_fault.h"

#include <cstdint>

#include "pc/address_sanitizer.h"
#include "pc/far_literals.h"
#include "pc/machine.h"

namespace pc {
namespace {

// A message put together piece by piece in a fixed buffer.
class Text {
public:
    Text(char* out, std::size_t size) : out_(out), size_(size) { put(""); }
    Text& put(const char* s) {
        while (*s && used_ + 1 < size_) out_[used_++] = *s++;
        if (size_) out_[used_ < size_ ? used_ : size_ - 1] = 0;
        return *this;
    }
    Text& hex(std::uint64_t v, int digits) {
        char buf[17];
        int n = 0;
        do {
            buf[n++] = "0123456789ABCDEF"[v & 0xF];
            v >>= 4;
        } while ((v || n < digits) && n < 16);
        char s[18];
        for (int i = 0; i < n; ++i) s[i] = buf[n - 1 - i];
        s[n] = 0;
        return put(s);
    }
    Text& far(std::uint16_t seg, std::uint16_t off) { return hex(seg, 4).put(":").hex(off, 4); }

private:
    char* out_;
    std::size_t size_;
    std::size_t used_ = 0;
};

#ifdef BRIX_ASAN_X86_64
// Code built for the address sanitizer looks at an address's shadow first:
// a far literal that names no mapped segment faults there, at its shadow.
const volatile void* unshadowed(const volatile void* p) {
    using asan::kShadowOffset;
    const auto host = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t first = (std::uintptr_t(0x10000) >> 3) + kShadowOffset;
    const std::uintptr_t last = (std::uintptr_t(1) << 29) + kShadowOffset;
    if (host >= asan::kGapBegin && host >= first && host < last) return reinterpret_cast<const volatile void*>((host - kShadowOffset) << 3);
    return p;
}
#else
const volatile void* unshadowed(const volatile void* p) { return p; }
#endif

}  // namespace

bool describe_memory_fault(const volatile void* p, bool jumped, char* out, std::size_t size) {
    Text text(out, size);
    const char* const ends = ": the run ends here";
    if (Machine::exists()) {
        const Memory& memory = Machine::current().memory;
        const std::ptrdiff_t at = memory.offset_of(p);
        if (at >= 0 && at < std::ptrdiff_t(Memory::kSize + Memory::kWrap)) {
            // Its bytes may be read and written: only a jump there faults.
            text.put("the program jumped to ");
            if (at <= std::ptrdiff_t(kHighestLinear)) {
                const std::uint32_t seg_off = seg_off_of(std::uint32_t(at));
                text.far(std::uint16_t(seg_off >> 16), std::uint16_t(seg_off));
            } else {
                text.put("linear address ").hex(std::uint64_t(at), 1).put("h");  // past FFFF:FFFF
            }
            text.put(", into the PC's memory, where no routine of its own is").put(ends);
            return true;
        }
        if (memory.in_guard(p)) {
            if (at < 0)
                text.put("the program used a far pointer to ").hex(std::uint64_t(-at), 1)
                    .put("h bytes below 0000:0000, the start of the PC's memory");
            else
                text.put("the program used a far pointer to linear address ").hex(std::uint64_t(at), 1)
                    .put("h, past FFFF:FFFF, the end of the PC's memory");
            text.put(ends);
            return true;
        }
    }
    if (!FarLiterals::memory()) return false;
    const auto a = FarLiterals::spelled(jumped ? p : unshadowed(p));
    if (!a) return false;
    if (jumped || FarLiterals::mapped_at(p)) {
        text.put("the program jumped to ").far(a->seg, a->off).put(", where no routine of its own is").put(ends);
        return true;
    }
    text.put("the program used a far pointer to ").far(a->seg, a->off)
        .put(", which leads to no memory: a far pointer written as a number reaches the PC's memory only within "
             "the 64 KB of a segment that is a multiple of 100h (A000:0000, B800:0000, ...); MK_FP, peek and poke "
             "reach any segment").put(ends);
    return true;
}

}  // namespace pc
