// The sound queue on the timer interrupt, heard through the speaker's log of
// changes in virtual time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "runtime/conio.h"
#include "sound/soundq.h"
#include "support/pc_fixture.h"

namespace {

constexpr std::uint16_t kFastDivisor = 2386;
const pc::Nanos kTick = pc::Nanos(std::llround(kFastDivisor * 1e9 / pc::kPitHz));  // about 2 ms

class SoundQTest : public PcTest {
protected:
    void run_for(pc::Nanos d) { m().wait_until(m().now() + d); }
    void run_ticks(double n) { run_for(pc::Nanos(n * double(kTick))); }
    const std::vector<pc::SpeakerChange>& log() { return m().speaker.log(); }
    // Ticks from `from` to the speaker change `i`.
    double ticks_to(std::size_t i, pc::Nanos from) { return double(log().at(i).at - from) / double(kTick); }
    double ticks_between(std::size_t a, std::size_t b) { return ticks_to(b, log().at(a).at); }
    std::uint32_t bios_ticks() { return m().memory.dword(pc::linear(0x40, 0x6C)); }
    // The tone the speaker makes for `hz` (the timer's divisor is whole).
    // A tone set through sound() is logged at the frequency asked for.
    static std::uint32_t tone(unsigned hz) { return hz; }
};

int program_timer_calls = 0;
InterruptVector bios_timer = nullptr;
void program_timer() {
    ++program_timer_calls;
    bios_timer();
}

TEST_F(SoundQTest, InstallSpeedsTheTimerAndHooksItsVector) {
    InterruptVector before = getvect(8);
    {
        SoundQ q;
        EXPECT_NE(getvect(8), before);
        EXPECT_EQ(m().pit.divisor(0), kFastDivisor);
        EXPECT_NEAR(m().pit.frequency(0), 500.08, 0.01);
        int calls = 0;
        static int* counter;
        counter = &calls;
        InterruptVector sq = getvect(8);
        static InterruptVector chained;
        chained = sq;
        setvect(8, [] {
            ++*counter;
            chained();
        });
        run_for(pc::kSecond);
        EXPECT_NEAR(calls, 500, 1) << "about 500 ticks a virtual second, while the program waits";
        setvect(8, sq);
    }
    EXPECT_EQ(getvect(8), before);
    EXPECT_EQ(m().pit.divisor(0), 65536u);
}

TEST_F(SoundQTest, FirstNoteStartsOnTheSixthTick) {
    const pc::Nanos t0 = m().now();
    SoundQ q;
    EXPECT_EQ(SoundQ::add(440, 10), 0);
    run_ticks(20);
    ASSERT_GE(log().size(), 1u);
    EXPECT_EQ(log()[0].hz, 440u);
    EXPECT_NEAR(ticks_to(0, t0), 6.0, 0.01);
}

TEST_F(SoundQTest, NoteOfDurationDLastsDPlusOneTicks) {
    SoundQ q;
    const std::uint16_t durations[] = {0, 1, 7, 30};
    std::uint16_t hz = 300;
    for (std::uint16_t d : durations) SoundQ::add(hz += 100, d);
    SoundQ::add(hz += 100, 0);
    run_ticks(60);
    ASSERT_EQ(log().size(), 5u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(ticks_between(i, i + 1), durations[i] + 1, 0.01) << "duration " << durations[i];
}

TEST_F(SoundQTest, NoteScalesItsDurationByTheTempo) {
    struct Case {
        float factor;
        std::uint16_t duration;
        int ticks;  // the queued duration
    };
    const Case cases[] = {{1.0f, 10, 10}, {1.5f, 3, 4}, {0.0f, 9, 0}, {2.0f, 5, 10}, {0.5f, 5, 2}, {0.3f, 1, 0}};
    SoundQ q;
    EXPECT_EQ(q.factor, 1.0f) << "the tempo a queue starts with";
    std::uint16_t hz = 200;
    for (const Case& c : cases) {
        q.tempo(c.factor);
        EXPECT_EQ(q.note(hz += 50, c.duration), 0);
    }
    SoundQ::add(hz += 50, 0);
    run_ticks(60);
    ASSERT_EQ(log().size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(ticks_between(i, i + 1), cases[i].ticks + 1, 0.01)
            << "factor " << cases[i].factor << ", duration " << cases[i].duration;
}

TEST_F(SoundQTest, TableHolds8192NotesUntilTheLastHasStarted) {
    const pc::Nanos t0 = m().now();
    SoundQ q;
    for (int i = 0; i < SoundQ::kEntries; ++i)
        ASSERT_EQ(SoundQ::add(std::uint16_t(i == SoundQ::kEntries - 1 ? 700 : 500 + i % 2), 0), 0) << i;
    EXPECT_EQ(SoundQ::add(800, 0), -1);
    // Note i starts on tick 6 + i; the last on tick 8197.
    m().wait_until(t0 + 8196 * kTick + kTick / 2);
    EXPECT_NE(m().speaker.hz(), 700u);
    EXPECT_EQ(SoundQ::add(800, 0), -1) << "full until the last note has started, though most have played";
    m().wait_until(t0 + 8197 * kTick + kTick / 2);
    EXPECT_EQ(m().speaker.hz(), 700u);
    for (int i = 0; i < SoundQ::kEntries; ++i) ASSERT_EQ(SoundQ::add(900, 0), 0) << "from index 0 again: " << i;
    EXPECT_EQ(SoundQ::add(900, 0), -1);
}

TEST_F(SoundQTest, ANoteAddedToAnIdleQueueStartsOnTheNextTick) {
    SoundQ q;
    SoundQ::add(440, 2);
    run_ticks(20.3);  // the queue has run empty; a third of the way into a tick
    ASSERT_EQ(log().size(), 1u);
    const pc::Nanos added = m().now();
    SoundQ::add(660, 3);
    run_ticks(3);
    ASSERT_EQ(log().size(), 2u);
    const double wait = ticks_to(1, added);
    EXPECT_GT(wait, 0.0);
    EXPECT_LE(wait, 1.0);
}

TEST_F(SoundQTest, TheLastToneGoesOnUntilClearQueuesTheInaudibleOne) {
    SoundQ q;
    SoundQ::add(440, 0);
    SoundQ::add(500, 40);
    SoundQ::add(600, 40);
    run_ticks(20);
    EXPECT_EQ(SoundQ::clear(), 0);
    EXPECT_EQ(m().speaker.hz(), 500u) << "the sounding note keeps its time";
    run_ticks(200);
    ASSERT_EQ(log().size(), 3u) << "600 Hz was cleared before it started";
    EXPECT_EQ(log()[2].hz, tone(40000));
    EXPECT_EQ(m().pit.divisor(2), unsigned(pc::kPitHz / 40000));
    EXPECT_NEAR(ticks_between(1, 2), 41, 0.01);
    EXPECT_EQ(m().speaker.hz(), tone(40000)) << "it goes on until another note";
}

TEST_F(SoundQTest, EighteenHertzOrLessLeavesTheToneAsItIs) {
    SoundQ q;
    SoundQ::add(440, 5);
    SoundQ::add(18, 5);  // a rest that only adds time
    SoundQ::add(0, 5);
    SoundQ::add(880, 0);
    run_ticks(40);
    ASSERT_EQ(log().size(), 2u);
    EXPECT_EQ(log()[0].hz, 440u);
    EXPECT_EQ(log()[1].hz, tone(880));
    EXPECT_NEAR(ticks_between(0, 1), 18, 0.01);
}

TEST_F(SoundQTest, DestroyingSilencesAndGivesTheTimerBack) {
    program_timer_calls = 0;
    bios_timer = getvect(8);
    setvect(8, program_timer);  // a program's own handler, chaining to the BIOS
    {
        SoundQ q;
        SoundQ::add(440, 1000);
        run_ticks(50);
        EXPECT_EQ(m().speaker.hz(), 440u);
    }
    EXPECT_EQ(m().speaker.hz(), 0u);
    EXPECT_EQ(getvect(8), program_timer);
    EXPECT_EQ(m().pit.divisor(0), 65536u);
    program_timer_calls = 0;
    run_for(pc::kSecond);
    EXPECT_NEAR(program_timer_calls, 18, 1) << "18.2 Hz again";
    setvect(8, bios_timer);
}

TEST_F(SoundQTest, ConstructingAgainGivesAnEmptyIdleQueue) {
    auto q = std::make_unique<SoundQ>();
    for (int i = 0; i < 100; ++i) SoundQ::add(std::uint16_t(300 + i), 3);
    run_ticks(20);
    q.reset();
    const std::size_t heard = log().size();
    const pc::Nanos t0 = m().now();
    q = std::make_unique<SoundQ>();
    run_ticks(100);
    EXPECT_EQ(log().size(), heard) << "the notes left waiting are gone";
    // Empty: the whole table is free; idle: a note plays at once.
    for (int i = 0; i < SoundQ::kEntries; ++i) ASSERT_EQ(SoundQ::add(1000, 0), 0) << i;
    run_ticks(1);
    ASSERT_EQ(log().size(), heard + 1);
    EXPECT_LE(ticks_to(heard, t0), 102.0);
}

TEST_F(SoundQTest, BiosClockGainsAboutASecondAMinute) {
    const double bios_hz = pc::kPitHz / 65536.0;
    std::uint32_t start = bios_ticks();
    run_for(60 * pc::kSecond);
    const double without = double(bios_ticks() - start) / (60 * bios_hz) - 1;
    EXPECT_NEAR(without, 0.0, 0.001);
    SoundQ q;
    start = bios_ticks();
    run_for(60 * pc::kSecond);
    const double with = double(bios_ticks() - start) / (60 * bios_hz) - 1;
    EXPECT_NEAR(with, 0.017, 0.001);
}

TEST_F(SoundQTest, ASecondSoundQSharesThePlayer) {
    InterruptVector before = getvect(8);
    auto first = std::make_unique<SoundQ>();
    InterruptVector hooked = getvect(8);
    SoundQ::add(440, 5);
    {
        SoundQ second;
        EXPECT_EQ(getvect(8), hooked) << "no second hook";
        second.tempo(2.0f);
        second.note(660, 5);  // 10 ticks
        first->note(880, 0);  // its own tempo: 1.0
        run_ticks(40);
        ASSERT_EQ(log().size(), 3u) << "the first one's note still played";
        EXPECT_NEAR(ticks_between(1, 2), 11, 0.01);
    }
    EXPECT_EQ(getvect(8), hooked);
    EXPECT_EQ(m().pit.divisor(0), kFastDivisor) << "the rate stays while one is alive";
    first.reset();
    EXPECT_EQ(getvect(8), before);
    EXPECT_EQ(m().pit.divisor(0), 65536u);
}

TEST_F(SoundQTest, ProgramEndingWithASoundQAliveGetsTheTimerBack) {
    InterruptVector before = getvect(8);
    SoundQ* leaked = new SoundQ;
    SoundQ::add(440, 100);
    run_ticks(10);
    ASSERT_EQ(m().speaker.hz(), 440u);
    dos_shutdown();
    EXPECT_EQ(m().speaker.hz(), 0u);
    EXPECT_EQ(getvect(8), before);
    EXPECT_EQ(m().pit.divisor(0), 65536u);
    setvect(8, program_timer);
    delete leaked;  // inert after the shutdown
    EXPECT_EQ(getvect(8), program_timer);
    setvect(8, before);
}

TEST_F(SoundQTest, ASoundQLeftOnAnotherPcTouchesNothingHere) {
    InterruptVector before = getvect(8);
    SoundQ* other_pcs = nullptr;
    {
        pc::Machine other;
        other_pcs = new SoundQ;
        SoundQ::add(440, 100);
    }
    SoundQ here;  // the player is installed afresh on this PC
    EXPECT_NE(getvect(8), before);
    delete other_pcs;
    EXPECT_NE(getvect(8), before) << "the other PC's SoundQ does not uninstall this one";
    SoundQ::add(500, 0);
    run_ticks(10);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].hz, 500u) << "the other PC's note was not kept";
}

}  // namespace

namespace {

int busy_ticks = 0;
InterruptVector player_tick = nullptr;
void counting_player_tick() {
    ++busy_ticks;
    player_tick();
}

// One busy stretch of a program between its poll points (drawing, here an
// activity and a host-time spin between two reads of the keyboard), timed
// on the PC's own host clock.
struct BusyStretch {
    double pc_ms = 0, host_ms = 0;
    double longest_hold_ms = 0;  // the longest the host kept the program from running
    int ticks = 0;
};

// Milliseconds from PC or host time `a` to `b`, less than 0 when `b` is
// earlier (the times are unsigned).
double ms_from(pc::Nanos a, pc::Nanos b) { return (double(b) - double(a)) / 1e6; }

// One step of the busy program: a drawing call, a look at the keyboard and
// 20 us of work; the host time after it.
pc::Nanos busy_step(pc::Machine& m) {
    m.activity();  // as a drawing call does
    kbhit();
    const pc::Nanos spun = m.real_now() + 20 * pc::kMicrosecond;
    pc::Nanos now = m.real_now();
    while (now < spun) now = m.real_now();
    return now;
}

BusyStretch busy_for(pc::Machine& m, double ms) {
    // From a PC that has caught up with the host, so that the stretch
    // counts no time from before it, and that has been busy so for a while:
    // how often the PC looks at the host clock is fitted to the program's pace.
    // (A PC that never catches up is given up on after a stretch's time.)
    const pc::Nanos from = m.real_now(), settled = from + 10 * pc::kMillisecond;
    const pc::Nanos give_up = from + pc::Nanos(ms * double(pc::kMillisecond));
    for (pc::Nanos t = from; t < settled || (t > m.now() + 250 * pc::kMicrosecond && t < give_up);)
        t = busy_step(m);
    BusyStretch b;
    busy_ticks = 0;
    const pc::Nanos pc_start = m.now(), host_start = m.real_now();
    pc::Nanos host = host_start;
    while (ms_from(host_start, host) < ms) {
        const pc::Nanos now = busy_step(m);
        b.longest_hold_ms = std::max(b.longest_hold_ms, ms_from(host, now));
        host = now;
    }
    b.pc_ms = ms_from(pc_start, m.now());
    b.host_ms = ms_from(host_start, host);
    b.ticks = busy_ticks;
    return b;
}

// Real time: a program busy between its poll points still hears the timer
// tick at the host's pace. A loaded host may stop the test for a while (and
// a PC far behind its host does not replay every tick): the PC runs at a
// tenth of the host's speed, so that a stop of up to 200 ms is a hold of
// 20 ms on its clock, and a stretch held up for longer is taken again.
TEST(SoundQRealTime, TicksKeepTheHostsPaceWhileTheProgramIsBusy) {
    pc::Config config;
    config.time = pc::TimeMode::Real;
    config.speed = 0.1;
    pc::Machine m(config);
    SoundQ q;
    player_tick = getvect(8);
    setvect(8, counting_player_tick);
    BusyStretch b;
    for (int tries = 0; tries < 5; ++tries) {
        b = busy_for(m, 200);
        if (b.longest_hold_ms < 20) break;
    }
    setvect(8, player_tick);
    ASSERT_LT(b.longest_hold_ms, 20) << "the host held up every stretch";
    EXPECT_GT(b.pc_ms, 0.75 * b.host_ms) << "the PC's clock follows the host's";
    EXPECT_LE(b.pc_ms, b.host_ms + 1);
    EXPECT_NEAR(b.ticks, b.pc_ms / 2.0, 3) << "a tick every 2 ms of it";
}

}  // namespace
