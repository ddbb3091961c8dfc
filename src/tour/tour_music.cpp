#include "tour/tour_music.h"

#include "console/console.h"

namespace {

struct Note {
    std::uint16_t hz, ticks;  // sound queue ticks of about 2 ms
};

// A well-known hymn tune, in crotchets of 280 ms with a short breath after
// each note so that repeated notes are heard as two.
constexpr std::uint16_t C4 = 262, D4 = 294, E4 = 330, F4 = 349, G4 = 392;
constexpr std::uint16_t kCrotchet = 140, kBreath = 8;
constexpr Note kTune[] = {
    {E4, 2}, {E4, 2}, {F4, 2}, {G4, 2}, {G4, 2}, {F4, 2}, {E4, 2}, {D4, 2},
    {C4, 2}, {C4, 2}, {D4, 2}, {E4, 2}, {E4, 3}, {D4, 1}, {D4, 4},
    {E4, 2}, {E4, 2}, {F4, 2}, {G4, 2}, {G4, 2}, {F4, 2}, {E4, 2}, {D4, 2},
    {C4, 2}, {C4, 2}, {D4, 2}, {E4, 2}, {D4, 3}, {C4, 1}, {C4, 4},
};

// The BIOS clock moves on once every this many sound queue ticks.
constexpr std::uint32_t kQueueTicksPerBiosTick = SoundQ::kChainEvery;

std::uint16_t length(const Note& n) { return std::uint16_t(n.ticks * kCrotchet / 2 - kBreath); }

}  // namespace

std::uint32_t TourMusic::tune_ticks() const {
    std::uint32_t total = 0;
    for (const Note& n : kTune) {
        // As the queue plays it: the tempo applied, and one tick more per entry.
        total += std::uint32_t(std::uint16_t(length(n) * factor_)) + 1;
        total += std::uint32_t(std::uint16_t(kBreath * factor_)) + 1;
    }
    return total / kQueueTicksPerBiosTick + 1;
}

void TourMusic::play() {
    SoundQ::clear();
    on_ = true;
    queued_until_ = getticks();
    keep_up();
}

void TourMusic::stop() {
    on_ = false;
    SoundQ::clear();
}

void TourMusic::tempo(float factor) {
    factor_ = factor;
    queue_.tempo(factor);
    if (on_) play();
}

void TourMusic::keep_up() {
    if (!on_) return;
    const std::uint32_t now = getticks();
    if (queued_until_ < now) queued_until_ = now;  // ran dry
    const std::uint32_t one_play = tune_ticks();
    while (queued_until_ < now + 2 * one_play) {
        for (const Note& n : kTune) {
            // A full table (it empties only when all it holds has been
            // started) drops the rest; the next call tries again.
            if (queue_.note(n.hz, length(n)) != 0 || queue_.note(SoundQ::kSilentHz, kBreath) != 0) return;
        }
        queued_until_ += one_play;
    }
}
