// The calls of interrupt handlers: the routine a vector names, or the
// end of a run whose program would have crashed the PC there.
#include <cstdio>

#include "pc/machine.h"

namespace pc {
namespace {

std::string hex2(std::uint8_t n) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", n);
    return text;
}

// One more handler running for its lifetime.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth_;
};

}  // namespace

void Machine::call_handler(std::uint8_t n, InterruptHandler h) {
    if (!h)
        program_fault("interrupt " + hex2(n) + "h came, and its vector " + far_text(vectors.address(n)) +
                      " is no routine: the run ends here");
    if (handler_depth_ >= kMaxHandlerDepth)
        program_fault("interrupt " + hex2(n) + "h came inside " + std::to_string(kMaxHandlerDepth) +
                      " interrupt handlers running one inside another (a handler that raises its own "
                      "interrupt?): the run ends here");
    Nesting nesting(handler_depth_);
    h();
}

void Machine::call_mouse_routine() {
    const MouseDriver::EventRoutine routine = mouse.event_routine();
    if (!routine)
        program_fault("the mouse driver had an event for the routine at " + far_text(mouse.event_routine_address()) +
                      " (function 0Ch), which is no routine: the run ends here");
    if (handler_depth_ >= kMaxHandlerDepth)
        program_fault("the mouse driver's routine was called inside " + std::to_string(kMaxHandlerDepth) +
                      " interrupt handlers running one inside another: the run ends here");
    Nesting nesting(handler_depth_);
    routine();
}

}  // namespace pc
