// The PC's memory as a program's pointers see it: the top of the megabyte
// wrapping to 0 as with A20 off, guard pages around it, the segments that
// far pointers written as numbers reach, and the messages for those that
// reach no memory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "pc/far_literals.h"
#include "pc/machine.h"
#include "pc/memory_fault.h"

namespace {

std::uint8_t* host(std::uintptr_t address) { return reinterpret_cast<std::uint8_t*>(address); }

std::string fault_message(const volatile void* p, bool jumped = false) {
    char text[512];
    return pc::describe_memory_fault(p, jumped, text, sizeof text) ? std::string(text) : std::string("(none)");
}

TEST(MemoryMap, PastTheTopIsTheBottomAgainThenGuardPages) {
    pc::Machine m;
    pc::Memory& mem = m.memory;
    std::uint8_t* top = mem.data() + pc::Memory::kSize;
    top[0x500] = 0xA5;
    EXPECT_EQ(mem.byte(0x500), 0xA5) << "FFFF:0510 is 0000:0500";
    mem.set_byte(0xFFEF, 0x11);
    EXPECT_EQ(top[0xFFEF], 0x11) << "FFFF:FFFF is 0000:FFEF";
    mem.set_dword(0xFFFFE, 0x44332211);
    EXPECT_EQ(mem.byte(0xFFFFF), 0x22);
    EXPECT_EQ(mem.byte(0x0), 0x33) << "a double word across the top wraps";
    EXPECT_EQ(mem.dword(0xFFFFE), 0x44332211u);

    EXPECT_FALSE(mem.in_guard(mem.data()));
    EXPECT_FALSE(mem.in_guard(top + pc::Memory::kWrap - 1));
    EXPECT_TRUE(mem.in_guard(top + pc::Memory::kWrap));
    EXPECT_TRUE(mem.in_guard(mem.data() - 1));
    EXPECT_EQ(fault_message(top + pc::Memory::kWrap),
              "the program used a far pointer to linear address 110000h, past FFFF:FFFF, the end of the PC's memory: "
              "the run ends here");
    EXPECT_EQ(fault_message(mem.data() - 0x10),
              "the program used a far pointer to 10h bytes below 0000:0000, the start of the PC's memory: the run ends "
              "here");
    EXPECT_EQ(fault_message(mem.data() + 0xF0104, true),
              "the program jumped to F010:0004, into the PC's memory, where no routine of its own is: the run ends here")
        << "its bytes fault only when run";
    EXPECT_EQ(fault_message(top + 0x20, true),
              "the program jumped to FFFF:0030, into the PC's memory, where no routine of its own is: the run ends here");
    EXPECT_EQ(fault_message(top + pc::Memory::kWrap - 8, true),
              "the program jumped to linear address 10FFF8h, into the PC's memory, where no routine of its own is: the "
              "run ends here")
        << "past FFFF:FFFF, where no segment:offset reaches";

    mem.clear();
    EXPECT_EQ(top[0x500], 0) << "cleared, the wrap shows it";
}

// A machine's memory may be the memory of one gone before (it is kept for
// the next): what that one wrote is gone, wherever it wrote it, and two
// machines alive at once never share it.
TEST(MemoryMap, EachMachineStartsWithAMemoryOfItsOwn) {
    const std::uint32_t written[] = {0x00600, 0x10000, 0x7FFFF, 0xA0000, 0xA9600, 0xC0000, 0xFFFF0, 0xFFFFF};
    const auto scribble = [&](pc::Memory& mem) {
        for (std::uint32_t at : written) mem.set_byte(at, 0xCC);
        mem.data()[pc::Memory::kSize + 0x700] = 0xCC;  // through the wrap: 0000:0700
    };
    for (int run = 0; run < 3; ++run) {
        pc::Machine m;
        for (std::uint32_t at : written) ASSERT_EQ(m.memory.byte(at), 0) << "run " << run << " at " << std::hex << at;
        ASSERT_EQ(m.memory.byte(0x700), 0) << "run " << run;
        scribble(m.memory);
        {
            pc::Machine alongside;
            for (std::uint32_t at : written) ASSERT_EQ(alongside.memory.byte(at), 0) << std::hex << at;
            scribble(alongside.memory);
        }
        for (std::uint32_t at : written) ASSERT_EQ(m.memory.byte(at), 0xCC) << "the older machine's memory stays its own";
    }
}

// A process forked off has the memory files of its parent too: the one it
// powers on is its own, never one its parent's machines use.
TEST(MemoryMap, AForkedProcessTakesNoMemoryOfItsParent) {
    { pc::Machine gone; }  // its memory is kept for the next
    int to_parent[2], to_child[2];
    ASSERT_EQ(::pipe(to_parent), 0);
    ASSERT_EQ(::pipe(to_child), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    char c = 'x';
    if (child == 0) {
        ::close(to_child[1]);
        ::close(to_parent[0]);
        if (::read(to_child[0], &c, 1) != 1) ::_exit(2);  // the parent's machine runs
        {
            pc::Machine mine;
            mine.memory.set_byte(0x10000, 0xCC);
            if (::write(to_parent[1], &c, 1) != 1) ::_exit(2);
            (void)::read(to_child[0], &c, 1);  // until the parent has looked
        }
        ::_exit(0);
    }
    ::close(to_parent[1]);
    ::close(to_child[0]);
    {
        pc::Machine m;
        m.memory.set_byte(0x20000, 0x55);
        EXPECT_EQ(::write(to_child[1], &c, 1), 1);
        EXPECT_EQ(::read(to_parent[0], &c, 1), 1);  // the child's machine runs, and has written
        EXPECT_EQ(m.memory.byte(0x10000), 0) << "the child's machine is not this one";
        EXPECT_EQ(m.memory.byte(0x20000), 0x55) << "nor did its power-on clear this one";
    }
    ::close(to_child[1]);  // the child ends
    ::close(to_parent[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the child ended";
}

TEST(MemoryMap, SegmentsThatLiteralsReach) {
    const struct {
        std::uint16_t seg;
        bool mappable;
    } cases[] = {{0x0000, false}, {0x0040, false}, {0x0100, true}, {0x7000, true},
                 {0xA000, true},  {0xB000, true},  {0xB800, true}, {0xB810, false}, {0xFF00, true}, {0xFFFF, false}};
    for (const auto& c : cases) EXPECT_EQ(pc::FarLiterals::mappable(c.seg), c.mappable) << std::hex << c.seg;
}

TEST(MemoryMap, LiteralsReachTheMemoryOfTheRunAndItsWrap) {
    pc::Machine first;
    {
        pc::FarLiterals literals(first.memory);
        EXPECT_EQ(pc::FarLiterals::memory(), &first.memory);
        host(0xB8000000 + 160 * 2 + 4)[0] = 'X';
        EXPECT_EQ(first.memory.byte(0xB8000 + 160 * 2 + 4), 'X');
        first.memory.set_byte(0xA0000 + 320 * 100, 40);
        EXPECT_EQ(host(0xA0000000)[320 * 100], 40);
        host(0xFF001500)[0] = 0x5A;
        EXPECT_EQ(first.memory.byte(0x500), 0x5A) << "FF00:1500 lies past the top: 0000:0500";
        host(0x6F001005)[0] = 7;
        EXPECT_EQ(host(0x70000005)[0], 7) << "two segments, one byte";

        const auto a = pc::FarLiterals::mapped_at(host(0xB8000123));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->seg, 0xB800);
        EXPECT_EQ(a->off, 0x0123);
        EXPECT_FALSE(pc::FarLiterals::mapped_at(host(0xB8100000)));

        {
            pc::Machine second;
            pc::FarLiterals again(second.memory);
            EXPECT_EQ(host(0xB8000000 + 160 * 2 + 4)[0], ' ') << "the new machine's screen, cleared";
            host(0xB8000000)[0] = 'S';
            EXPECT_EQ(second.memory.byte(0xB8000), 'S');
        }
        EXPECT_EQ(host(0xB8000000 + 160 * 2 + 4)[0], 'X') << "the first machine's again";
        EXPECT_EQ(first.memory.byte(0xB8000), ' ');

        first.memory.clear();
        EXPECT_EQ(host(0xB8000000 + 160 * 2 + 4)[0], 0) << "a cleared memory, cleared through the literals too";
    }
    EXPECT_EQ(pc::FarLiterals::memory(), nullptr);
    EXPECT_FALSE(pc::FarLiterals::mapped_at(host(0xB8000000)));
}

TEST(MemoryMap, LiteralsThatReachNoMemoryAreNamed) {
    pc::Machine m;
    EXPECT_EQ(fault_message(host(0x0040006C)), "(none)") << "no literals mapped: not the program's";
    pc::FarLiterals literals(m.memory);
    const std::string rest =
        ", which leads to no memory: a far pointer written as a number reaches the PC's memory only within the 64 KB "
        "of a segment that is a multiple of 100h (A000:0000, B800:0000, ...); MK_FP, peek and poke reach any segment: "
        "the run ends here";
    const struct {
        std::uintptr_t address;
        const char* named;
    } cases[] = {{0x0040006C, "0040:006C"}, {0xB8010000, "B801:0000"}, {0x00000010, "0000:0010"}, {0xFFFFFFFF, "FFFF:FFFF"}};
    for (const auto& c : cases)
        EXPECT_EQ(fault_message(host(c.address)), std::string("the program used a far pointer to ") + c.named + rest);
    EXPECT_EQ(fault_message(host(0xFFFF0000), true), "the program jumped to FFFF:0000, where no routine of its own is: the run ends here")
        << "the restart of the period";
    EXPECT_EQ(fault_message(host(0xF000E000), true), "the program jumped to F000:E000, where no routine of its own is: the run ends here");
    EXPECT_EQ(fault_message(host(std::uintptr_t(1) << 33)), "(none)") << "no far pointer's address";
}

}  // namespace
