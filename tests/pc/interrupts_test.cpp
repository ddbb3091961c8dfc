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

// A vector read one way and set back another names the same handler: the
// table in memory is what counts. Reads: getvect, DOS 35h, the table's
// words; sets: setvect, DOS 25h with DS:DX alone, the table's words.
TEST_F(InterruptsTest, AVectorRoundTripsWhicheverWayItIsReadAndSet) {
    struct Saved {
        InterruptVector isr;
        std::uint16_t seg, off;
    };
    const auto read = [&](int how) {
        if (how == 0) return Saved{getvect(0x1C), 0, 0};
        if (how == 1) {
            REGS r{};
            SREGS s{};
            r.x.ax = 0x351C;
            int86x(0x21, &r, &r, &s);
            return Saved{nullptr, s.es, r.x.bx};
        }
        return Saved{nullptr, m().memory.word(0x1C * 4 + 2), m().memory.word(0x1C * 4)};
    };
    const auto set = [&](int how, const Saved& v) {
        if (how == 0 && v.isr) return setvect(0x1C, v.isr);
        const std::uint32_t address =
            v.isr ? m().vectors.address_of(v.isr) : std::uint32_t(v.seg) << 16 | v.off;
        if (how == 0) return setvect(0x1C, m().vectors.resolve(address >> 16, address & 0xFFFF));
        if (how == 1) {
            REGS r{};
            SREGS s{};
            r.x.ax = 0x251C;
            s.ds = std::uint16_t(address >> 16);
            r.x.dx = std::uint16_t(address);
            int86x(0x21, &r, &r, &s);
            return;
        }
        m().memory.set_dword(0x1C * 4, address);
    };
    for (int read_way = 0; read_way < 3; ++read_way)
        for (int set_way = 0; set_way < 3; ++set_way) {
            timer_calls = 0;
            const std::uint32_t first = m().memory.dword(0x1C * 4);
            const Saved saved = read(read_way);
            setvect(0x1C, silent_timer);
            m().wait_until(m().now() + 60 * pc::kMillisecond);
            ASSERT_GT(timer_calls, 0);
            set(set_way, saved);
            const int hooked = timer_calls;
            m().wait_until(m().now() + 120 * pc::kMillisecond);
            EXPECT_EQ(m().memory.dword(0x1C * 4), first) << "read " << read_way << ", set " << set_way;
            EXPECT_EQ(timer_calls, hooked) << "read " << read_way << ", set " << set_way;
            EXPECT_EQ(m().vectors.get(0x1C), pc::iret_handler);
        }
}

// What is no routine is never called: the interrupt ends the run, and
// the message names the vector and what it holds.
TEST_F(InterruptsTest, AVectorThatNamesNoRoutineEndsTheRunWhenItsInterruptComes) {
    const std::uint32_t none[] = {0xB8000000, 0x00000000, 0xF000FFF0};
    for (const std::uint32_t address : none) {
        m().memory.set_dword(0x60 * 4, address);
        REGS r{};
        try {
            int86(0x60, &r, &r);
            ADD_FAILURE() << std::hex << address << " was called";
        } catch (const pc::ProgramExit& e) {
            EXPECT_EQ(e.fault, "interrupt 60h came, and its vector " + pc::far_text(address) +
                                   " is no routine: the run ends here");
        }
    }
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
