// What wakes a PC that waits in real time: the next tick only when the
// program looks at the tick counter (or the timer is the program's own);
// ticks slept past are counted when it wakes.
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
// host time and types a key.
struct WaitLog : pc::Host {
    std::vector<pc::Nanos> waits;  // how far ahead each wait reached, kNever for none
    std::size_t key_at = 1;
    std::chrono::milliseconds nap{0};
    void idle(pc::HostPort port, pc::Nanos until) override {
        waits.push_back(until == pc::kNever ? pc::kNever : until - port.now());
        if (waits.size() < key_at) return;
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

}  // namespace
