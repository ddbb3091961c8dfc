// The tour's background music: a tune queued on the sound queue again and
// again, a few plays ahead, so that it goes on while the program is busy
// elsewhere (dragging a window, say) and never waits on the program.
#pragma once
#include <cstdint>

#include "sound/soundq.h"

class TourMusic {
public:
    explicit TourMusic(SoundQ& queue) : queue_(queue) {}

    void play();  // from the start of the tune
    void stop();  // silent once the note sounding has run out
    bool playing() const { return on_; }
    // 2.0 is half speed, 0.5 double; a tune that plays starts again at it.
    void tempo(float factor);
    float tempo() const { return factor_; }
    // Queues more of the tune when less than two plays of it are waiting.
    // Screens call it from their loops.
    void keep_up();

private:
    std::uint32_t tune_ticks() const;  // one play, in BIOS ticks

    SoundQ& queue_;
    bool on_ = false;
    float factor_ = 1.0f;
    std::uint32_t queued_until_ = 0;  // BIOS tick at which the queued notes run out
};
