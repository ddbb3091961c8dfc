// The sound queue's handler step by step: with the interrupt controller
// masking the timer, the test calls the installed handler itself, so every
// count (ticks to the first note, the length of each note, the calls of the
// previous handler) is exact.
#include <cmath>
#include <memory>
#include <vector>

#include "sound/soundq.h"
#include "support/pc_fixture.h"

namespace {

int previous_calls = 0;
void previous_timer() { ++previous_calls; }

class SoundQSteps : public PcTest {
protected:
    SoundQSteps() {
        outportb(0x21, 0x01);  // IRQ0 masked: only the test's own calls tick
        previous_calls = 0;
        setvect(8, previous_timer);
    }
    // Calls the handler on vector 08h `n` times, as the timer would.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            disable();
            getvect(8)();
            enable();
        }
    }
    std::uint32_t hz() { return m().speaker.hz(); }
    // A tone set through sound() is logged at the frequency asked for.
    static std::uint32_t tone(unsigned hz) { return hz; }
    // The handler calls until the speaker's tone changes (at most `limit`).
    int ticks_to_change(int limit) {
        const std::size_t before = m().speaker.log().size();
        for (int i = 1; i <= limit; ++i) {
            tick();
            if (m().speaker.log().size() != before) return i;
        }
        return -1;
    }
};

TEST_F(SoundQSteps, NotesStartOnTheSixthCallThenLastTheirDurationPlusOne) {
    SoundQ q;
    ASSERT_NE(getvect(8), previous_timer);
    SoundQ::add(440, 3);
    SoundQ::add(660, 0);
    SoundQ::add(880, 2);
    EXPECT_EQ(ticks_to_change(20), 6);
    EXPECT_EQ(hz(), 440u);
    EXPECT_EQ(ticks_to_change(20), 4);
    EXPECT_EQ(hz(), tone(660));
    EXPECT_EQ(ticks_to_change(20), 1);
    EXPECT_EQ(hz(), tone(880));
    tick(5);  // the last note's time runs out; its tone goes on
    EXPECT_EQ(hz(), tone(880));
    SoundQ::add(1000, 0);
    EXPECT_EQ(ticks_to_change(20), 1) << "an idle queue starts a new note on the next tick";
    EXPECT_EQ(hz(), tone(1000));
}

TEST_F(SoundQSteps, ClearOnAnIdleQueueGivesTheInaudibleToneOnTheNextTick) {
    SoundQ q;
    SoundQ::add(440, 0);
    tick(10);
    EXPECT_EQ(SoundQ::clear(), 0);
    EXPECT_EQ(ticks_to_change(5), 1);
    EXPECT_EQ(hz(), tone(40000));
    EXPECT_EQ(m().pit.divisor(2), unsigned(pc::kPitHz / 40000));
}

TEST_F(SoundQSteps, ThePreviousHandlerIsCalledOnEvery27thTickCountedAcrossInstalls) {
    {
        SoundQ q;
        tick(26);
        EXPECT_EQ(previous_calls, 0);
        tick(1);
        EXPECT_EQ(previous_calls, 1);
        tick(27 * 3);
        EXPECT_EQ(previous_calls, 4);
        tick(10);
    }
    EXPECT_EQ(getvect(8), previous_timer);
    SoundQ again;
    tick(16);
    EXPECT_EQ(previous_calls, 4);
    tick(1);
    EXPECT_EQ(previous_calls, 5) << "the count goes on from the last SoundQ's 10 ticks";
}

TEST_F(SoundQSteps, NoteTakesTheDurationAsSignedAndKeepsTheLow16Bits) {
    struct Case {
        float factor;
        std::uint16_t duration;
        int ticks;  // calls from one note's start to the next one's
    };
    const Case cases[] = {
        {0.5f, 65535, 1},       // -1 x 0.5 = -0.5, truncated to 0
        {1.0f, 65535, 65536},   // -1, its low 16 bits 65535
        {2.0f, 65535, 65535},   // -2
        {0.25f, 40003, 59154},  // -25533 x 0.25 = -6383.25: -6383, 59153
    };
    for (const Case& c : cases) {
        SoundQ q;
        q.tempo(c.factor);
        EXPECT_EQ(q.note(500, c.duration), 0);
        SoundQ::add(700, 0);
        ASSERT_EQ(ticks_to_change(10), 6);
        EXPECT_EQ(ticks_to_change(70000), c.ticks) << "factor " << c.factor << ", duration " << c.duration;
    }
}

TEST_F(SoundQSteps, AFullQueueDropsTheNoteAndChangesNothing) {
    SoundQ q;
    for (int i = 0; i < SoundQ::kEntries; ++i) ASSERT_EQ(q.note(std::uint16_t(300 + i % 2), 0), 0);
    EXPECT_EQ(q.note(900, 0), -1);
    EXPECT_EQ(SoundQ::add(900, 0), -1);
    tick(5 + SoundQ::kEntries);
    EXPECT_EQ(hz(), tone(301)) << "the last of the 8192 started, nothing after it";
    tick(50);
    EXPECT_EQ(m().speaker.log().size(), std::size_t(SoundQ::kEntries));
}

TEST_F(SoundQSteps, InstallSeedsTheRandomGeneratorFromTheTimeOfDay) {
    dos_srand(12345);
    const int fixed = dos_rand();
    randomize();
    const int seeded = dos_rand();
    ASSERT_NE(fixed, seeded);
    dos_srand(12345);
    SoundQ q;
    EXPECT_EQ(dos_rand(), seeded);
}

static_assert(sizeof(SoundQ) == sizeof(float), "one data member, no virtual operations");

}  // namespace

namespace {

// A window that has been closed: the first time the PC sleeps on it, the
// program is ended (as the window host does on a close event).
class ClosedWindow : public pc::Host {
public:
    bool closed = false;
    int sleeps = 0;
    void idle(pc::HostPort, pc::Nanos) override {
        ++sleeps;
        if (closed) throw pc::ProgramExit{130, false};
    }
};

// The timer and its vector are given back with the host held off (a
// destructor must not be cut short, nor throw): no poll point of such a run
// may sleep on the host, however far the PC's clock is ahead of the host's.
TEST(SoundQHeldEvents, APcAheadOfTheHostDoesNotSleepOnItWhileEventsAreHeld) {
    ClosedWindow window;
    pc::Config config;
    config.time = pc::TimeMode::Real;
    config.speed = 0.01;  // the host's clock crawls: the PC gets ahead of it
    pc::Machine m(config, &window);
    for (int i = 0; i < 50000; ++i) inportb(0x61);
    ASSERT_GT(window.sleeps, 0) << "a PC ahead of the host sleeps on it";
    window.closed = true;
    window.sleeps = 0;
    EXPECT_NO_THROW({
        pc::Machine::HeldEvents held(m);
        for (int i = 0; i < 50000; ++i) inportb(0x61);
    });
    EXPECT_EQ(window.sleeps, 0);
}

}  // namespace

namespace {

// A SoundQ that is a program's global object is built before the program's
// main function runs on the PC: it takes the timer over when it is first
// given a note there, and gives it back when the program ends.
TEST(SoundQBeforeThePc, AGlobalSoundQPlaysOnceThePcRuns) {
    ASSERT_FALSE(pc::Machine::exists());
    auto global = std::make_unique<SoundQ>();
    {
        pc::Machine m;
        const InterruptVector bios = getvect(8);
        EXPECT_EQ(global->note(440, 10), 0);
        EXPECT_NE(getvect(8), bios);
        EXPECT_EQ(m.pit.divisor(0), 2386u);
        m.wait_until(m.now() + 20 * 2 * pc::kMillisecond);
        EXPECT_EQ(m.speaker.hz(), 440u);
        dos_shutdown();  // the program has ended, its global still alive
        EXPECT_EQ(getvect(8), bios);
        EXPECT_EQ(m.pit.divisor(0), 65536u);
        EXPECT_EQ(m.speaker.hz(), 0u);
    }
    global.reset();  // after the PC is gone: touches nothing
}

}  // namespace
