#include "pc/speaker.h"

#include <cmath>

#include "pc/pit.h"

namespace pc {

bool Speaker::update(Nanos now, bool gate, std::uint32_t divisor) {
    if (gate == gate_ && divisor == divisor_) return false;  // as it was: the common case
    gate_ = gate, divisor_ = divisor;
    std::uint32_t next = 0;
    if (gate) next = divisor == named_divisor_ ? named_hz_ : std::uint32_t(std::lround(kPitHz / divisor));
    if (next == hz_) return false;
    hz_ = next;
    last_ = {now, hz_};
    if (keep_log_) log_.push_back(last_);
    return true;
}

}  // namespace pc
