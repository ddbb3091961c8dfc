#include "pc/interrupts.h"

#include <algorithm>

#include "pc/memory.h"

namespace pc {

std::uint32_t InterruptTable::address_of(InterruptHandler h) {
    if (!h) return 0;
    auto it = std::find(known_.begin(), known_.end(), h);
    std::size_t i = it - known_.begin();
    if (it == known_.end()) known_.push_back(h);
    return (0xF000u << 16) | std::uint16_t(0x100 + 4 * i);
}

void InterruptTable::set(std::uint8_t n, InterruptHandler h) {
    handlers_[n] = h;
    mem_.set_dword(n * 4u, address_of(h));  // offset, then segment
}

InterruptHandler InterruptTable::resolve(std::uint16_t seg, std::uint16_t off) const {
    if (seg != 0xF000 || off < 0x100 || (off - 0x100) % 4) return nullptr;
    std::size_t i = (off - 0x100) / 4;
    return i < known_.size() ? known_[i] : nullptr;
}

}  // namespace pc
