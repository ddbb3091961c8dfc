#include "tour/tour_music.h"

#include <algorithm>
#include <cmath>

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

// The BIOS clock moves on once every this many sound queue ticks: the time
// it tells is up to that much behind the queue's.
constexpr std::uint64_t kQueueTicksPerBiosTick = SoundQ::kChainEvery;
// A note queued on an idle queue starts within this: the clock's step, and
// the tick the queue waits for.
constexpr std::uint64_t kStartsWithin = kQueueTicksPerBiosTick + 1;
// The most by which the time the queued notes run out is reckoned late.
constexpr std::uint64_t kReckonedLate = kStartsWithin + 2;
constexpr unsigned kPlayEntries = 2 * (sizeof kTune / sizeof kTune[0]);  // each note and its breath

std::uint16_t length(const Note& n) { return std::uint16_t(n.ticks * kCrotchet / 2 - kBreath); }

// A duration as the queue keeps it at a tempo, and how long it then lasts.
std::uint64_t lasts(std::uint16_t duration, float factor) {
    return std::uint64_t(std::uint16_t(std::int64_t(std::trunc(double(std::int16_t(duration)) * double(factor))))) + 1;
}

}  // namespace

std::uint64_t TourMusic::play_ticks() const {
    std::uint64_t total = 0;
    for (const Note& n : kTune) total += lasts(length(n), factor_) + lasts(kBreath, factor_);
    return total;
}

std::uint64_t TourMusic::now_ticks() { return std::uint64_t(getticks()) * kQueueTicksPerBiosTick; }

void TourMusic::play() {
    SoundQ::clear();
    on_ = true;
    entries_ = 1;  // the silent note of clear()
    full_ = false;
    const std::uint64_t now = now_ticks();
    queued_until_ = now + kStartsWithin + 2;  // after the silent note
    fill(now);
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

bool TourMusic::queue_play() {
    for (const Note& n : kTune) {
        if (queue_.note(n.hz, length(n)) != 0 || queue_.note(SoundQ::kSilentHz, kBreath) != 0) {
            // The table is full; only one fuller than counted stops a play
            // part of the way. Either way the tune starts again once it has
            // run empty.
            full_ = true;
            return false;
        }
    }
    entries_ += kPlayEntries;
    return true;
}

void TourMusic::keep_up() {
    if (!on_) return;
    const std::uint64_t now = now_ticks();
    if (full_) {
        // Full until its last entry has started: the first note that goes
        // in then is the first of an empty table.
        if (!queue_play()) return;
        full_ = false;
        entries_ = kPlayEntries;
        queued_until_ = std::max(queued_until_, now + kStartsWithin) + play_ticks();
    } else if (now > queued_until_) {
        // Run empty (the program was busy elsewhere a long while): the table
        // starts again at its first entry.
        entries_ = 0;
        queued_until_ = now + kStartsWithin;
    } else if (now + kQueueTicksPerBiosTick + kReckonedLate > queued_until_) {
        return;  // it may just have run empty: wait until that is certain
    }
    fill(now);
}

void TourMusic::fill(std::uint64_t now) {
    const std::uint64_t one_play = play_ticks();
    while (queued_until_ < now + 2 * one_play) {
        if (entries_ + kPlayEntries > unsigned(SoundQ::kEntries)) {
            while (entries_ < unsigned(SoundQ::kEntries) && SoundQ::add(SoundQ::kSilentHz, 0) == 0) {
                ++entries_;
                ++queued_until_;
            }
            full_ = true;
            return;
        }
        if (!queue_play()) return;
        queued_until_ += one_play;
    }
}
