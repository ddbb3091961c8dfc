#include "pc/interrupts.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "pc/host_code.h"
#include "pc/machine.h"

namespace pc {

std::string far_text(std::uint32_t seg_off) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X:%04X", unsigned(seg_off >> 16), unsigned(seg_off & 0xFFFF));
    return text;
}

namespace {

std::uint32_t linear_of(std::uint32_t seg_off) { return linear(std::uint16_t(seg_off >> 16), std::uint16_t(seg_off)); }

// The stand-ins that value() gives for addresses that are no routine: each
// ends the run, naming the address it stands for, when the program calls it.
template <int I>
void stray() {
    Machine& m = Machine::current();
    m.program_fault(m.vectors.stray_call(I));
}

template <int... I>
constexpr std::array<InterruptHandler, sizeof...(I)> strays(std::integer_sequence<int, I...>) {
    return {stray<I>...};
}
constexpr auto kStrayCalls = strays(std::make_integer_sequence<int, InterruptTable::kStrays>());

}  // namespace

std::uint32_t InterruptTable::address(std::uint8_t n) const { return mem_.dword(n * 4u); }

void InterruptTable::set_address(std::uint8_t n, std::uint32_t seg_off) { mem_.set_dword(n * 4u, seg_off); }

void InterruptTable::set(std::uint8_t n, InterruptHandler h) { set_address(n, address_of(h)); }

void InterruptTable::set_pointer(std::uint8_t n, const void* p) { set_address(n, address_of_pointer(p)); }

std::uint32_t InterruptTable::address_of(InterruptHandler h) {
    if (!h) return 0;
    for (int i = 0; i < strays_used_; ++i)
        if (h == kStrayCalls[i]) return strays_[i].address;
    return address_of_pointer(reinterpret_cast<const void*>(h));
}

// A pointer into the PC's memory stands for its own segment:offset (a
// handler's address as the table writes it, F000:xxxx); any other is given
// a stand-in address.
std::uint32_t InterruptTable::address_of_pointer(const void* p) {
    if (!p) return 0;
    if (in_pc_memory(mem_, p)) {
        const auto at = std::uint32_t(static_cast<const std::uint8_t*>(p) - mem_.data());
        const std::uint32_t first = linear_of(kFirst);
        if (at >= first && at < Memory::kSize && resolve(std::uint16_t(at >> 4), std::uint16_t(at & 0xF)))
            return 0xF000u << 16 | (at - 0xF0000);
        // Past the top as FFFF:xxxx reaches it; the 16 bytes beyond
        // FFFF:FFFF no segment:offset reaches, and get a stand-in.
        if (at <= kHighestLinear) return seg_off_of(at);
    }
    return mint(p);
}

std::uint32_t InterruptTable::mint(const void* p) {
    const auto stand_in = [](std::size_t i) { return kFirst + std::uint32_t(4 * i); };
    for (std::size_t i = 0; i < known_.size(); ++i)
        if (known_[i].target == p) return stand_in(i);
    const Known entry{p, is_host_code(p)};
    if (known_.size() < kMaxKnown) {
        known_.push_back(entry);
        return stand_in(known_.size() - 1);
    }
    // Every stand-in is taken (a program that handed over thousands of
    // pointers): one that no vector names now stands for this one.
    for (std::size_t i = 0; i < known_.size(); ++i) {
        if (named_by_a_vector(stand_in(i))) continue;
        known_[i] = entry;
        for (int n = 0; n < 256; ++n) {
            seen_[n] = address(std::uint8_t(n));
            routine_[n] = resolve(std::uint16_t(seen_[n] >> 16), std::uint16_t(seen_[n]));
        }
        return stand_in(i);
    }
    return 0;  // not reached: there are far more stand-ins than vectors
}

bool InterruptTable::named_by_a_vector(std::uint32_t seg_off) const {
    for (int n = 0; n < 256; ++n)
        if (linear_of(address(std::uint8_t(n))) == linear_of(seg_off)) return true;
    return false;
}

InterruptHandler InterruptTable::resolve(std::uint16_t seg, std::uint16_t off) const {
    const std::uint32_t at = linear(seg, off), first = linear_of(kFirst);
    if (at < first || (at - first) % 4) return nullptr;
    const std::size_t i = (at - first) / 4;
    if (i >= known_.size() || !known_[i].runs) return nullptr;
    return reinterpret_cast<InterruptHandler>(const_cast<void*>(known_[i].target));
}

InterruptHandler InterruptTable::get(std::uint8_t n) const {
    const std::uint32_t at = address(n);
    if (at != seen_[n]) {
        seen_[n] = at;
        routine_[n] = resolve(std::uint16_t(at >> 16), std::uint16_t(at));
    }
    return routine_[n];
}

InterruptHandler InterruptTable::value(std::uint8_t n) {
    const std::uint32_t at = address(n);
    if (at == 0) return nullptr;
    if (InterruptHandler h = get(n)) return h;
    for (int i = 0; i < strays_used_; ++i)
        if (strays_[i].address == at) return kStrayCalls[i];
    const int i = next_stray_;
    next_stray_ = (next_stray_ + 1) % kStrays;
    strays_used_ = std::max(strays_used_, i + 1);
    strays_[i] = {at, n};
    return kStrayCalls[i];
}

std::string InterruptTable::stray_call(int i) const {
    char vector[8];
    std::snprintf(vector, sizeof vector, "%02Xh", strays_[i].vector);
    return "the program called " + far_text(strays_[i].address) + " (vector " + vector +
           " as it read it), which is no routine: the run ends here";
}

}  // namespace pc
