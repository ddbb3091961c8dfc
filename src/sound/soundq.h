// SoundQ: music in the background. The program queues notes (a frequency in
// Hz and a duration in timer ticks) and goes on at once; a handler on the
// timer interrupt starts each note on the speaker when the one before it has
// run its time. While a SoundQ exists the timer runs at about 500 Hz (a tick
// is about 2 ms) and the previous handler is called on every 27th tick, so
// the BIOS time of day runs about 1.7% fast.
//
// The queue is class-wide: one table of 8192 notes and one player. It is not
// a ring: notes are appended until the player has started the last one
// queued, then the table starts again at its first entry, so it holds 8192
// notes queued since it last ran empty.
//
// add() and clear() touch the state that tick() shares with them only with
// the interrupt flag clear (disable(), and the flag put back as it was
// found), so the handler never sees a half-written entry and never resets
// the indices in the middle of an append or a clear. tick() runs with the
// flag clear, as every interrupt handler does.
//
// A second SoundQ while one exists shares the one player: it gets its own
// tempo, queues into the same table, and hooks nothing; the timer and its
// vector go back when the last SoundQ is destroyed. A program that ends with
// a SoundQ still alive gets the timer, its vector and a silent speaker back
// when the run time shuts down (dos_shutdown); the SoundQ is inert after it.
// A SoundQ built before the program runs on the PC (a global object) takes
// the timer over when the program first queues a note or clears.
#pragma once
#include <cstdint>

#include "runtime/dos.h"

class SoundQ {
public:
    // Takes over the timer interrupt (the first SoundQ alive) and sets the
    // tempo factor to 1.0.
    SoundQ();
    // Switches the speaker off and gives the timer back (the last one).
    ~SoundQ();
    SoundQ(const SoundQ&) = delete;
    SoundQ& operator=(const SoundQ&) = delete;

    // Queues a note of `duration` ticks times the tempo factor. 0 when
    // queued, -1 when the table is full (the note is dropped).
    std::int16_t note(std::uint16_t frequency, std::uint16_t duration);
    // 2.0 plays everything that follows at half speed, 0.5 at double.
    void tempo(float f) { factor = f; }

    // Queues a note of exactly `duration` ticks: 0, or -1 when full.
    static std::int16_t add(std::uint16_t frequency, std::uint16_t duration);
    // Forgets every waiting note and queues the inaudible 40000 Hz one, so
    // that the tone stops being heard when the current note has run out.
    static std::int16_t clear();

    static constexpr int kEntries = 8192;
    static constexpr std::uint16_t kTimerDivisor = 2386;  // 1193182 / 2386 = about 500.08 Hz
    static constexpr int kChainEvery = 27;
    static constexpr std::uint16_t kSilentHz = 40000;

    float factor;  // the tempo: each duration note() is given is multiplied by it

private:
    struct Entry {
        std::uint16_t duration;   // ticks
        std::uint16_t frequency;  // Hz
    };

    static void install();
    static void uninstall();
    static void tick();          // the timer interrupt handler
    static void program_ended(); // the run time's shutdown, with a SoundQ alive
    static void take_over();     // installs the player unless it runs
    static void adopt_waiting(); // the SoundQs built before the PC ran share it

    static Entry queue[kEntries];
    static volatile std::uint16_t count;     // entries written since the queue was last empty
    static volatile std::uint16_t position;  // the next entry to start
    static volatile std::int16_t playing;    // 1 while entries wait to be started
    static volatile std::uint16_t countdown; // ticks before the next entry may start
    static volatile std::int16_t busy;       // 1 while tick() is in its note step
    static volatile std::uint16_t chaincount;
    static InterruptVector oldtimer;
};
