#include "pc/speaker.h"

#include <cmath>

namespace pc {

bool Speaker::update(Nanos now, bool gate, double hz) {
    std::uint32_t next = gate ? std::uint32_t(std::lround(hz)) : 0;
    if (next == hz_) return false;
    hz_ = next;
    log_.push_back({now, hz_});
    return true;
}

}  // namespace pc
