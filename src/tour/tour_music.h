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
    // The sound queue's table is not a ring: it starts again at its first
    // entry only once it has run empty. Music kept two plays ahead never
    // lets it, so plays are queued whole while the table has room for one;
    // then the rest of it is filled with silent ticks, and the next play goes
    // in as the table runs empty after them.
    std::uint64_t play_ticks() const;  // one play, in sound queue ticks
    static std::uint64_t now_ticks();  // the BIOS clock, in sound queue ticks
    void fill(std::uint64_t now);
    bool queue_play();                 // false when not even its first note went in

    SoundQ& queue_;
    bool on_ = false;
    float factor_ = 1.0f;
    std::uint64_t queued_until_ = 0;   // sound queue tick at which the queued notes run out
    unsigned entries_ = 0;             // entries in the table since it last ran empty
    bool full_ = false;                // filled up: waiting for it to run empty
};
