#include "host/audio/square_wave.h"

#include <algorithm>

namespace host {

void SquareWave::render(std::int16_t* out, int count, int amplitude) {
    if (count <= 0) return;
    if (!audible() || amplitude == 0) {
        std::fill_n(out, count, std::int16_t(0));
        if (hz_ != 0) phase_ = std::uint32_t((phase_ + std::uint64_t(hz_) * std::uint64_t(count)) % rate_);
        return;
    }
    // The phase moves in steps of hz out of rate, so the halves come out exact.
    const std::uint32_t step = hz_ % rate_;
    const auto high = std::int16_t(amplitude), low = std::int16_t(-amplitude);
    for (int k = 0; k < count; ++k) {
        out[k] = 2 * phase_ < rate_ ? high : low;
        phase_ += step;
        if (phase_ >= rate_) phase_ -= rate_;
    }
}

}  // namespace host
