// What wakes a PC that waits in real time: the next tick only when the
// program looks at the tick counter (or the timer is the program's own),
// a typed key's break code once; ticks slept past are counted when it wakes.
#include <chrono>
#include <thread>
#include <vector>

#include "console/console.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "support/pc_fixture.h"

namespace {

using pc::kMillisecond;

std::uint32_t bda_ticks(pc::Machine& m) { return m.memory.dword(pc::linear(0x40, 0x6C)); }

// Notes each wait the PC asks of it; on the `key_at`-th it sleeps `nap` of
// host time and types a key. With `key_when_idle` set it types instead at
// the first wait for nothing but a key, and sleeps through the others, as a
// host does.
struct WaitLog : pc::Host {
    std::vector<pc::Nanos> waits;  // how far ahead each wait reached, kNever for none
    std::size_t key_at = 1;
    std::chrono::milliseconds nap{0};
    bool key_when_idle = false;
    void idle(pc::HostPort port, pc::Nanos until) override {
        waits.push_back(until == pc::kNever ? pc::kNever : until > port.now() ? until - port.now() : 0);
        if (key_when_idle && until != pc::kNever && waits.size() < 100) {
            if (until > port.real_now()) std::this_thread::sleep_for(std::chrono::nanoseconds(until - port.real_now()));
            return;
        }
        if (!key_when_idle && waits.size() < key_at) return;
        std::this_thread::sleep_for(nap);
        port.input().type(0x1E61);
    }
};

class IdleWakeTest : public PcTest {
protected:
    IdleWakeTest() : PcTest(real_time()) { m().set_host(&log); }
    ~IdleWakeTest() override { m().set_host(nullptr); }
    static pc::Config real_time() {
        pc::Config c;
        c.time = pc::TimeMode::Real;
        return c;
    }
    WaitLog log;
};

TEST_F(IdleWakeTest, AProgramWaitingForAKeySleepsPastTheTicksAndCountsThemAfter) {
    log.nap = std::chrono::milliseconds(200);  // more than 3 ticks
    const std::uint32_t start = bda_ticks(m());
    EXPECT_EQ(getch(), 'a');
    ASSERT_FALSE(log.waits.empty());
    EXPECT_EQ(log.waits[0], pc::kNever) << "nothing but the key could wake it";
    EXPECT_GE(bda_ticks(m()) - start, 3u) << "the ticks of the nap are counted";
}

TEST_F(IdleWakeTest, AProgramWatchingTheTicksWakesForEach) {
    log.key_at = 3;
    while (!kbhit()) getticks();
    ASSERT_GE(log.waits.size(), 2u);
    for (pc::Nanos w : log.waits) EXPECT_LE(w, 56 * kMillisecond) << "woken by the next tick";
}

TEST_F(IdleWakeTest, AProgramsOwnTimerHandlerWakesForEachTick) {
    static int calls;
    calls = 0;
    const InterruptVector bios = getvect(8);
    setvect(8, [] { ++calls; outportb(0x20, 0x20); });
    log.key_at = 3;
    while (!kbhit()) {
    }
    setvect(8, bios);
    ASSERT_GE(log.waits.size(), 2u);
    for (pc::Nanos w : log.waits) EXPECT_LE(w, 56 * kMillisecond);
}

// A typed key's break code comes a millisecond after it: at most one wake
// for it, and then the PC that waits for the next key sleeps until the host
// has one.
TEST_F(IdleWakeTest, ATypedKeysBreakCodeWakesTheWaitingPcOnce) {
    EXPECT_EQ(getch(), 'a');
    log.waits.clear();
    log.key_when_idle = true;
    EXPECT_EQ(getch(), 'a');
    ASSERT_FALSE(log.waits.empty());
    EXPECT_LE(log.waits.size(), 2u);
    EXPECT_EQ(log.waits.back(), pc::kNever) << "nothing but a key could wake it";
    if (log.waits.size() == 2) {
        EXPECT_LE(log.waits[0], pc::Machine::kStrokeHold) << "woken for the break code";
    }
}

}  // namespace
