// The mouse driver's function 0Ch: a routine of the program's own, called
// for the events of its mask with the event's registers, as soon as the CPU
// lets the driver's interrupt in.
#include <vector>

#include "pc/host_input.h"
#include "runtime/dos.h"
#include "support/pc_fixture.h"

namespace {

struct Call {
    std::uint16_t ax, bx, cx, dx;
    bool operator==(const Call&) const = default;
};
std::vector<Call> calls;
pc::Registers given;
void note_registers(const pc::Registers& r) { given = r; }
void routine() { calls.push_back({given.ax, given.bx, given.cx, given.dx}); }

class MouseEventsTest : public PcTest {
protected:
    MouseEventsTest() {
        calls.clear();
        pc::MouseDriver::set_register_sink(note_registers);
    }
    ~MouseEventsTest() override { pc::MouseDriver::set_register_sink(nullptr); }

    void mouse(std::uint16_t ax, std::uint16_t cx = 0, void (*handler)() = nullptr) {
        REGS r{};
        SREGS s{};
        r.x.ax = ax;
        r.x.cx = cx;
        int86x(0x33, &r, &r, &s, reinterpret_cast<void*>(handler));
    }
    pc::HostInput in{m()};
};

TEST_F(MouseEventsTest, TheRoutineIsCalledForTheEventsOfItsMask) {
    mouse(0x00);
    mouse(0x0C, 0x02 | 0x04, routine);  // the left button, pressed and released
    in.move_mouse(100, 50);
    EXPECT_TRUE(calls.empty()) << "a move is not in the mask";
    in.set_buttons(1);
    in.set_buttons(3);  // the right button: not in the mask
    in.set_buttons(0);
    EXPECT_EQ(calls, (std::vector<Call>{{0x02, 1, 100, 50}, {0x04, 0, 100, 50}}));

    mouse(0x0C, 0x01 | 0x08, routine);
    calls.clear();
    in.move_mouse(200, 60);
    in.set_buttons(2);
    EXPECT_EQ(calls, (std::vector<Call>{{0x01, 0, 200, 60}, {0x08, 2, 200, 60}}));
}

TEST_F(MouseEventsTest, WithInterruptsOffTheEventsWaitAndComeTogether) {
    mouse(0x0C, 0x7F, routine);
    disable();
    in.move_mouse(10, 20);
    in.set_buttons(1);
    EXPECT_TRUE(calls.empty());
    enable();
    inportb(0x61);  // a poll point
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (Call{0x03, 1, 10, 20}));
}

TEST_F(MouseEventsTest, AResetOrNoRoutineEndsTheCalls) {
    mouse(0x0C, 0x7F, routine);
    mouse(0x00);
    in.set_buttons(1);
    mouse(0x0C, 0x7F, nullptr);
    in.set_buttons(0);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
