// The speaker's square wave, sample by sample: the tone of PIT channel 2 as
// the speaker cone follows it. Tones at or above half the sample rate cannot
// be played and come out silent (as the PC's 40000 Hz rest is not heard).
#pragma once
#include <cstdint>

namespace host {

// The amplitude of the square wave at a volume of 0-100 (a square wave is
// loud: full scale would be 32767).
constexpr int speaker_amplitude(int volume) { return 16000 * (volume < 0 ? 0 : volume > 100 ? 100 : volume) / 100; }

class SquareWave {
public:
    explicit SquareWave(int sample_rate) : rate_(std::uint32_t(sample_rate > 0 ? sample_rate : 48000)) {}

    // A new tone: from silence (or a tone not heard) it starts on its rising
    // half; from another tone it goes on from where the wave is.
    void set_hz(std::uint32_t hz) {
        if (!audible() && audible(hz)) phase_ = 0;
        hz_ = hz;
    }
    std::uint32_t hz() const { return hz_; }
    bool audible() const { return audible(hz_); }
    bool audible(std::uint32_t hz) const { return hz != 0 && 2 * std::uint64_t(hz) < rate_; }

    // The next `count` samples at `amplitude` (0 gives silence, the wave
    // still moving on).
    void render(std::int16_t* out, int count, int amplitude);

private:
    const std::uint32_t rate_;
    std::uint32_t hz_ = 0;
    std::uint32_t phase_ = 0;  // 0 to rate-1 of a period times hz: high in the first half
};

}  // namespace host
