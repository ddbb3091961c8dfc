#include "host/window/typematic.h"

namespace host {

void Typematic::pressed(PcKey key, std::int64_t now) {
    if (is_shift_or_lock(key)) return;  // they do not change which key repeats
    held_ = key;
    next_ = now + kDelay;
}

void Typematic::released(PcKey key) {
    if (held_ && *held_ == key) held_.reset();
}

std::optional<PcKey> Typematic::due(std::int64_t now) {
    if (!held_ || now < next_) return std::nullopt;
    next_ += kInterval;
    // A host that stalled does not get a burst of repeats.
    if (next_ < now) next_ = now + kInterval;
    return held_;
}

}  // namespace host
