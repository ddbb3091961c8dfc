// The keyboard's own repeat: the last key pressed, held, sends its make
// code again after a delay and then at the typematic rate (the PC's
// defaults, 500 ms and 10.9 a second). Times are host nanoseconds.
#pragma once
#include <cstdint>
#include <optional>

#include "host/window/pc_key.h"

namespace host {

class Typematic {
public:
    static constexpr std::int64_t kDelay = 500'000'000;
    static constexpr std::int64_t kInterval = 91'743'119;  // 1 / 10.9 s

    void pressed(PcKey key, std::int64_t now);
    void released(PcKey key);
    void clear() { held_.reset(); }

    // The key to send again at `now`, if one is due; call until nothing.
    std::optional<PcKey> due(std::int64_t now);
    // When a key is next due (host nanoseconds), if one is held.
    std::optional<std::int64_t> next_time() const {
        return held_ ? std::optional<std::int64_t>(next_) : std::nullopt;
    }

private:
    std::optional<PcKey> held_;
    std::int64_t next_ = 0;
};

}  // namespace host
