// Time on the emulated PC: the tick counter, retrace, idling.
#include <cmath>

#include "console/console.h"
#include "runtime/conio.h"
#include "support/pc_fixture.h"

namespace {

using pc::kMillisecond;
using pc::kSecond;

class ClockTest : public PcTest {};

std::uint32_t bda_ticks(pc::Machine& m) { return m.memory.dword(pc::linear(0x40, 0x6C)); }

TEST_F(ClockTest, TimerTicksAbout18Point2TimesASecond) {
    std::uint32_t start = bda_ticks(m());
    m().wait_until(10 * kSecond);
    EXPECT_EQ(bda_ticks(m()) - start, 182u);
}

TEST_F(ClockTest, VirtualStartTimeIsTheConfiguredTimeOfDay) {
    // 09:30:00 is 34200 s after midnight.
    EXPECT_EQ(bda_ticks(m()), std::uint32_t(std::ceil(34200 * 1193181.8181818 / 65536)));
    dostime_t t;
    _dos_gettime(&t);
    EXPECT_EQ(t.hour, 9);
    EXPECT_EQ(t.minute, 30);
}

TEST_F(ClockTest, CounterRollsOverAtMidnightAndTheDateMovesOn) {
    m().memory.set_dword(pc::linear(0x40, 0x6C), pc::kTicksPerDay - 2);
    dosdate_t before;
    _dos_getdate(&before);
    waitticks(5);  // spans midnight and still ends
    EXPECT_LT(bda_ticks(m()), 10u);
    dosdate_t after;
    _dos_getdate(&after);
    EXPECT_EQ(after.day, before.day + 1);
    REGS r{};
    r.h.ah = 0;
    int86(0x1A, &r, &r);
    EXPECT_EQ(r.h.al, 1) << "int 1Ah reports the midnight once";
    int86(0x1A, &r, &r);
    EXPECT_EQ(r.h.al, 0);
}

TEST_F(ClockTest, RetraceComesSeventyTimesASecondInTextModes) {
    int rising = 0;
    bool last = false;
    while (m().now() < kSecond) {
        bool now = inportb(0x3DA) & 8;
        rising += now && !last;
        last = now;
    }
    EXPECT_NEAR(rising, 70, 1);
}

TEST_F(ClockTest, RetraceWaitReturnsAtTheStartOfRetrace) {
    waitretrace();
    EXPECT_TRUE(m().vga.in_retrace(m().now()));
    EXPECT_LT(m().now() % m().vga.mode().frame_period, m().vga.mode().retrace_length);
}

TEST_F(ClockTest, WaitingForAKeyJumpsToTheNextEventInVirtualTime) {
    // A program spinning on kbhit() costs a few polls per event, not one per
    // microsecond: a second of waiting passes quickly and lands on ticks.
    // Only the ticks wake it: the retrace it does not watch does not.
    std::uint32_t start = bda_ticks(m());
    int polls = 0;
    while (bda_ticks(m()) - start < 18) {
        kbhit();
        ++polls;
    }
    EXPECT_LE(polls, 18 * 2 * pc::Machine::kSpinLimit);
    EXPECT_NEAR(double(m().now()) / kSecond, 1.0, 0.06);
}

TEST_F(ClockTest, BlockingReadSleepsUntilAKeyComesFromTheHost) {
    struct KeyLater : pc::Host {
        pc::Nanos at = 2 * kSecond;
        pc::Nanos next_service() const override { return at; }
        void service(pc::HostPort port) override {
            port.input().type(0x1E61);
            at = pc::kNever;
        }
    } host;
    m().set_host(&host);
    EXPECT_EQ(getch(), 'a');
    EXPECT_GE(m().now(), 2 * kSecond);
    EXPECT_LT(m().now(), 2 * kSecond + kMillisecond);
    m().set_host(nullptr);
}

TEST_F(ClockTest, DelayWaitsItsMilliseconds) {
    pc::Nanos start = m().now();
    delay(250);
    EXPECT_GE(m().now() - start, 250 * kMillisecond);
    EXPECT_LT(m().now() - start, 251 * kMillisecond);
}

// What an idle PC sleeps on the host: its PC time at the run's speed.
TEST(ClockRealTime, PcTimeTakesTheHostTimeOfItsSpeed) {
    const struct {
        pc::Nanos span;
        double speed;
        std::chrono::nanoseconds host;
    } cases[] = {{400 * kMillisecond, 4.0, std::chrono::milliseconds(100)},
                 {100 * kMillisecond, 0.1, std::chrono::seconds(1)},
                 {kMillisecond, 1.0, std::chrono::milliseconds(1)},
                 {0, 2.0, std::chrono::nanoseconds(0)},
                 {pc::kNever, 0.5, std::chrono::nanoseconds::max()}};
    for (const auto& c : cases) EXPECT_EQ(pc::HostPort::host_time(c.span, c.speed), c.host) << c.speed;
}

TEST(ClockRealTime, PollPointsDoNotRunAheadOfTheHost) {
    pc::Config c;
    c.time = pc::TimeMode::Real;
    pc::Machine m(c);
    auto start = std::chrono::steady_clock::now();
    // 200 ms of a program that waits on the tick counter.
    while (m.now() < 200 * kMillisecond) m.ticks();
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(150));
}

}  // namespace
