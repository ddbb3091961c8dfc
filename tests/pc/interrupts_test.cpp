// Interrupt vectors, the timer interrupt, the interrupt flag and the PIC.
#include "support/pc_fixture.h"

namespace {

class InterruptsTest : public PcTest {};

int timer_calls = 0;
InterruptVector old_timer = nullptr;
void counting_timer() {
    ++timer_calls;
    old_timer();  // chain to the BIOS, which counts the tick and ends the interrupt
}
void silent_timer() { ++timer_calls; }  // never sends an end of interrupt

std::uint32_t bda_ticks(pc::Machine& m) { return m.memory.dword(pc::linear(0x40, 0x6C)); }

TEST_F(InterruptsTest, SetvectGetvectAndTheTableInMemory) {
    old_timer = getvect(8);
    ASSERT_NE(old_timer, nullptr);
    setvect(8, counting_timer);
    EXPECT_EQ(getvect(8), counting_timer);
    REGS r{};
    SREGS s{};
    r.x.ax = 0x3508;
    int86x(0x21, &r, &r, &s);
    EXPECT_EQ(m().vectors.resolve(s.es, r.x.bx), counting_timer);
    EXPECT_EQ(m().memory.word(8 * 4), r.x.bx);
    EXPECT_EQ(m().memory.word(8 * 4 + 2), s.es);
    setvect(8, old_timer);
}

TEST_F(InterruptsTest, ChainedTimerHandlerRunsEveryTick) {
    timer_calls = 0;
    old_timer = getvect(8);
    setvect(8, counting_timer);
    std::uint32_t start = bda_ticks(m());
    m().wait_until(m().now() + pc::kSecond);
    EXPECT_EQ(timer_calls, 18);
    EXPECT_EQ(bda_ticks(m()) - start, 18u);
    setvect(8, old_timer);
}

TEST_F(InterruptsTest, FasterTimerRateFromThePit) {
    timer_calls = 0;
    old_timer = getvect(8);
    setvect(8, counting_timer);
    outportb(0x43, 0x36);
    outportb(0x40, 2386 & 0xFF);  // about 500 Hz
    outportb(0x40, 2386 >> 8);
    m().wait_until(m().now() + pc::kSecond);
    EXPECT_NEAR(timer_calls, 500, 1);
    setvect(8, old_timer);
}

TEST_F(InterruptsTest, DisabledInterruptsWaitForEnable) {
    std::uint32_t start = bda_ticks(m());
    disable();
    m().wait_until(m().now() + 200 * pc::kMillisecond);
    EXPECT_EQ(bda_ticks(m()), start);
    enable();
    inportb(0x61);  // the next poll point delivers the pending tick
    EXPECT_EQ(bda_ticks(m()), start + 1);
}

TEST_F(InterruptsTest, NoFurtherTimerInterruptsWithoutEndOfInterrupt) {
    timer_calls = 0;
    InterruptVector bios = getvect(8);
    setvect(8, silent_timer);
    m().wait_until(m().now() + pc::kSecond);
    EXPECT_EQ(timer_calls, 1);
    outportb(0x20, 0x20);
    m().wait_until(m().now() + 60 * pc::kMillisecond);
    EXPECT_EQ(timer_calls, 2);
    setvect(8, bios);
    outportb(0x20, 0x20);
}

}  // namespace
